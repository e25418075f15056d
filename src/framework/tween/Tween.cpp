/*
 * Starts cases that have no target object and advances cases loop by loop. A static builder makes
 * a case and passes it through StartCase to AddTween, which puts it in the TweenList of its loop;
 * the component's Update, FixedUpdate and LateUpdate then go through Step, which counts the step
 * and advances that list. Counters and lists are reached through Engine::PerRun, while the open
 * collection and the routines belong to `instance`. The component must therefore exist before Init
 * is called, and Init must run before the first case starts.
 */
#include "framework/tween/Tween.h"

#include "engine/core/PerRun.h"
#include "framework/tween/TweenCaseCollection.h"
#include "framework/tween/TweenList.h"

#include <algorithm>
#include <stdexcept>

namespace Orvelle {
namespace {

constexpr std::array AllLoops{TweenType::Tick, TweenType::FixedTick, TweenType::LateTick};

struct FrameCounts {
    int updateFramesCount = 0;
    int fixedUpdateFramesCount = 0;
    int lateUpdateFramesCount = 0;
};

// Returns a reference, so that the increment in Step reaches the same counter that the getters and
// the next-frame cases read.
int& FramesCount(TweenType loop) {
    auto& counts = Engine::PerRun<FrameCounts>();
    switch (loop) {
    case TweenType::Tick: return counts.updateFramesCount;
    case TweenType::FixedTick: return counts.fixedUpdateFramesCount;
    case TweenType::LateTick: return counts.lateUpdateFramesCount;
    }
    throw std::invalid_argument("No such loop"); // Only a cast number names none of the three.
}

const TweenList& UpdateList() {
    return *TweenList::Of(TweenType::Tick);
}

class TweenCaseDefault final : public TweenCase {};

template <class V>
class RampCase final : public TweenCase {
public:
    RampCase(V from, V to, Engine::Callback<V> receiver)
        : startValue(from), resultValue(to), callback(std::move(receiver)) {}

private:
    // The lerp is unclamped because an easing may leave the range 0 to 1: from 0 to 10, an eased
    // state of 1.1 gives 11.
    void Invoke(float) override { callback(Engine::LerpUnclamped(startValue, resultValue, EasedState())); }
    // Hands over the exact end value, whatever the easing returns at a state of 1. In a step that
    // runs Invoke and then finishes, the receiver is called twice, and this call is the last.
    void DefaultComplete() override { callback(resultValue); }

    V startValue;
    V resultValue;
    Engine::Callback<V> callback;
};

using TweenCaseFloat = RampCase<float>;
using TweenCaseColor = RampCase<Engine::Color>;

class TweenCaseCondition final : public TweenCase {
public:
    explicit TweenCaseCondition(TweenConditionCallback test) : callback(std::move(test)) {}

private:
    // The callback gets the case itself, so that it can call Complete(). TweenCase::Step looks at
    // the completed flag after Invoke, so the case then finishes in this same step.
    void Invoke(float) override { callback(*this); }

    TweenConditionCallback callback;
};

// Waits for a step number instead of a time. With the counter at 10 and an offset of 1 the target
// is 11: a case started inside step 10 may still be visited in that step, but 11 <= 10 fails, and
// it completes in step 11.
template <TweenType Loop>
class TweenCaseNextFrame final : public TweenCase {
public:
    TweenCaseNextFrame(TweenCallback call, int offset) : callback(std::move(call)), framesOffset(offset) {}

    // The target is taken at the start and not in the constructor, and before the base class adds
    // the case to its list, so the offset counts from the moment of starting.
    TweenHandle StartTween() override {
        resultFrame = framesOffset + FramesCount(Loop);
        return TweenCase::StartTween();
    }

private:
    // Not a test for equality, as the counter runs on while the case is paused or scaled time
    // stands still. A case that missed its step completes in the next one it gets.
    bool CheckFrameState() const { return resultFrame <= FramesCount(Loop); }
    // The callback hangs on completion, so an early Complete() runs it too, while Kill() drops it.
    void DefaultComplete() override { callback(); }

    void Invoke(float) override {
        if (CheckFrameState()) Complete();
    }

    TweenCallback callback;
    int framesOffset;
    int resultFrame = 0;
};

using TweenCaseTickNextFrame = TweenCaseNextFrame<TweenType::Tick>;
using TweenCaseFixedTickNextFrame = TweenCaseNextFrame<TweenType::FixedTick>;
using TweenCaseLateTickNextFrame = TweenCaseNextFrame<TweenType::LateTick>;

void ApplyToAll(TweenType tweenType, TweenHandle (TweenCase::*operation)()) {
    if (TweenList* list = TweenList::Of(tweenType)) list->ApplyToAll(operation);
}

} // namespace

// Allocate empties each list before sizing it, so calling this again drops the cases that are
// running.
void Tween::Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool systemLogs) {
    TweenList::Of(TweenType::Tick)->Allocate(tweensUpdateCount);
    TweenList::Of(TweenType::FixedTick)->Allocate(tweensFixedUpdateCount);
    TweenList::Of(TweenType::LateTick)->Allocate(tweensLateUpdateCount);
    instance->systemLogs = systemLogs;
}

// The type is set before the list takes the case, since SetType has no effect once the case has an
// index. An open collection gets the case after that.
void Tween::AddTween(const TweenHandle& tween, TweenType tweenType) {
    if (TweenList* list = TweenList::Of(tweenType)) list->Add(tween->SetType(tweenType));
    if (instance && instance->isActiveTweenCaseCollectionEnabled) instance->activeTweenCaseCollection->AddTween(tween);
}

TweenHandle Tween::DelayedCall(float delay, TweenCallback callback, bool unscaledTime, TweenType tweenType) {
    if (delay > 0.0f) {
        // The delay is passed as the duration, with no delay of its own, so State() climbs from 0
        // to 1 during the wait.
        return StartCase(MakeCase<TweenCaseDefault>()->OnComplete(std::move(callback)),
                         {delay, 0.0f, unscaledTime, tweenType});
    }
    callback();
    return nullptr;
}

TweenHandle Tween::NextFrame(TweenCallback callback, int framesOffset, bool unscaledTime, TweenType updateMethod) {
    // With an endless duration the state stays practically at 0, so the frame test decides when
    // the case ends.
    const TweenTiming timing(Endless, 0.0f, unscaledTime, updateMethod);
    switch (updateMethod) {
    case TweenType::Tick: return StartCase<TweenCaseTickNextFrame>(timing, std::move(callback), framesOffset);
    case TweenType::FixedTick: return StartCase<TweenCaseFixedTickNextFrame>(timing, std::move(callback), framesOffset);
    case TweenType::LateTick: return StartCase<TweenCaseLateTickNextFrame>(timing, std::move(callback), framesOffset);
    }
    return nullptr;
}

TweenHandle Tween::DoFloat(float startValue, float resultValue, float time, TweenFloatCallback callback, float delay,
                           bool unscaledTime, TweenType tweenType) {
    return StartCase<TweenCaseFloat>({time, delay, unscaledTime, tweenType}, startValue, resultValue,
                                     std::move(callback));
}

TweenHandle Tween::DoColor(Engine::Color startValue, Engine::Color resultValue, float time, TweenColorCallback callback,
                           bool unscaledTime, TweenType tweenType) {
    return StartCase<TweenCaseColor>({time, 0.0f, unscaledTime, tweenType}, startValue, resultValue,
                                     std::move(callback));
}

TweenHandle Tween::DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime, TweenType tweenType) {
    return StartCase<TweenCaseCondition>({Endless, 0.0f, unscaledTime, tweenType}, std::move(callback));
}

// Reaches only the cases in the list now; one started afterwards runs normally.
void Tween::Pause(TweenType tweenType) {
    ApplyToAll(tweenType, &TweenCase::Pause);
}

void Tween::Resume(TweenType tweenType) {
    ApplyToAll(tweenType, &TweenCase::Resume);
}

// Only marks the cases. They are not stepped again and run no completion callbacks, but they stay
// in the list, and in its count, until the end of its next step.
void Tween::Remove(TweenType tweenType) {
    ApplyToAll(tweenType, &TweenCase::Kill);
}

void Tween::PauseAll() {
    std::ranges::for_each(AllLoops, Pause);
}

void Tween::ResumeAll() {
    std::ranges::for_each(AllLoops, Resume);
}

void Tween::RemoveAll() {
    std::ranges::for_each(AllLoops, Remove);
}

// A second call before the end replaces the open collection. The earlier one keeps the members it
// has but gets no new ones from AddTween.
std::shared_ptr<TweenCaseCollection> Tween::BeginTweenCaseCollection() {
    instance->isActiveTweenCaseCollectionEnabled = true;
    return instance->activeTweenCaseCollection = std::make_shared<TweenCaseCollection>();
}

void Tween::EndTweenCaseCollection() {
    instance->isActiveTweenCaseCollectionEnabled = false;
    instance->activeTweenCaseCollection.reset();
}

// Routines run on the engine component, which is how DestroyObject can stop them together.
Engine::RoutineHandle Tween::InvokeCoroutine(Engine::Routine routine) {
    return instance->StartRoutine(std::move(routine));
}

// Unlike RemoveAll, this empties the lists at once and not at the end of the next step. The lists
// stay allocated, so new cases can be started without another Init.
void Tween::DestroyObject() {
    instance->StopAllRoutines();
    for (const TweenType loop : AllLoops) TweenList::Of(loop)->Clear();
}

int Tween::UpdateFramesCount() {
    return FramesCount(TweenType::Tick);
}

int Tween::FixedUpdateFramesCount() {
    return FramesCount(TweenType::FixedTick);
}

int Tween::LateUpdateFramesCount() {
    return FramesCount(TweenType::LateTick);
}

// The span covers the whole allocation, so entries can be null. Don't keep it across the start of
// a case, which may grow the list and move its storage.
std::span<const TweenHandle> Tween::UpdateTweens() {
    return TweenList::Of(TweenType::Tick)->Tweens();
}

std::span<const TweenHandle> Tween::FixedTweens() {
    return TweenList::Of(TweenType::FixedTick)->Tweens();
}

std::span<const TweenHandle> Tween::LateTweens() {
    return TweenList::Of(TweenType::LateTick)->Tweens();
}

int Tween::updateTweensCount() {
    return UpdateList().TweensCount();
}

bool Tween::hasActiveUpdateTweens() {
    return UpdateList().HasActiveTweens();
}

bool Tween::updateRequiresActiveReorganization() {
    return UpdateList().RequiresActiveReorganization();
}

int Tween::updateReorganizeFromID() {
    return UpdateList().ReorganizeFromID();
}

int Tween::updateMaxActiveLookupID() {
    return UpdateList().MaxActiveLookupID();
}

std::span<TweenCase* const> Tween::updateKillingTweens() {
    return UpdateList().KillingTweens();
}

// The first component to be created becomes the engine, and any other disables itself while that
// one is there.
void Tween::OnCreate() {
    if (!instance) instance = this;
    SetEnabled(instance == this); // A second engine would step every case twice.
}

void Tween::Update() {
    Step(TweenType::Tick);
}

void Tween::FixedUpdate() {
    Step(TweenType::FixedTick);
}

void Tween::LateUpdate() {
    Step(TweenType::LateTick);
}

void Tween::Step(TweenType loop) {
    // Counts before stepping, so that a next-frame case compares its target with the number of the
    // step that is running.
    ++FramesCount(loop);
    TweenList::Of(loop)->Step();
}

} // namespace Orvelle
