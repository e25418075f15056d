/*
 * One clock per run feeds all the readings here. BeginFrame advances it and adds the frame's
 * scaled length to a debt, which BeginPhysicsStep pays off one FixedDelta at a time. Steps are to
 * be asked for until the answer is false, because that last call also makes Delta report the
 * frame's length again.
 */
#include "engine/scene/Time.h"

#include "engine/core/PerRun.h"

#include <algorithm>

namespace Engine::Time {
namespace {

/// After a stall, physics catches up this far and lets the rest go.
constexpr float LongestCatchUp = 6.0f * FixedDelta;

struct Clock {
    double now = 0.0;
    double unscaledNow = 0.0;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    float frameScale = 1.0f; ///< The scale when this frame began.
    float owedToPhysics = 0.0f;
    bool inPhysicsStep = false;
    std::uint64_t frame = 0;
};

Clock& TheClock() {
    return PerRun<Clock>();
}

} // namespace

float Now() {
    return static_cast<float>(TheClock().now);
}

double PreciseNow() {
    return TheClock().now;
}

float UnscaledNow() {
    return static_cast<float>(TheClock().unscaledNow);
}

float Delta() {
    return TheClock().inPhysicsStep ? FixedDelta : TheClock().delta;
}

float UnscaledDelta() {
    const Clock& clock = TheClock();
    // A step covers FixedDelta of scaled time, so at a scale of 0.5 it spans 1/30 of a real
    // second. A scale of zero would divide by zero.
    return clock.inPhysicsStep && clock.frameScale > 0.0f ? FixedDelta / clock.frameScale : clock.unscaledDelta;
}

std::uint64_t FrameCount() {
    return TheClock().frame;
}

float Scale() {
    return TheClock().scale;
}

void SetScale(float scale) {
    TheClock().scale = std::max(scale, 0.0f);
}

void BeginFrame(float realSeconds) {
    Clock& clock = TheClock();
    ++clock.frame;
    clock.frameScale = clock.scale;
    clock.unscaledDelta = realSeconds;
    clock.delta = realSeconds * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    // After a one-second stall only about a tenth of a second is owed, though now has moved on by
    // the whole of it.
    clock.owedToPhysics = std::min(clock.owedToPhysics + clock.delta, LongestCatchUp);
}

bool BeginPhysicsStep() {
    Clock& clock = TheClock();
    clock.inPhysicsStep = clock.owedToPhysics >= FixedDelta;
    if (clock.inPhysicsStep) clock.owedToPhysics -= FixedDelta;
    return clock.inPhysicsStep;
}

} // namespace Engine::Time
