#include "framework/tween/TweenList.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Time.h"

namespace Orvelle {
namespace {

constexpr std::size_t Growth = 50;

struct Loops {
    TweenList updateTweens{"update"};
    TweenList fixedTweens{"fixed"};
    TweenList lateTweens{"late"};
};

} // namespace

TweenList* TweenList::Of(TweenType type) {
    auto& loops = Engine::PerRun<Loops>();
    switch (type) {
    case TweenType::Tick: return &loops.updateTweens;
    case TweenType::FixedTick: return &loops.fixedTweens;
    case TweenType::LateTick: return &loops.lateTweens;
    }
    return nullptr;
}

void TweenList::Allocate(int capacity) {
    Clear();
    tweens.resize(static_cast<std::size_t>(std::max(capacity, 0)));
    killingTweens.reserve(tweens.size());
    allocated = true;
}

void TweenList::Add(const TweenHandle& tween) {
    if (!allocated) throw std::logic_error("[Tween]: A tween was started before the engine was initialised.");
    if (tween->isKilling || tween->activeId >= 0) return;
    if (tweensCount == tweens.size()) {
        tweens.resize(tweens.size() + Growth);
        Engine::Log::Warning("[Tween]: The amount of the tweens ({}) was adjusted. Current size - {}. "
                             "Change the default amount to prevent performance leak!",
                             name, tweens.size());
    }
    Reorganize();
    tween->isActive = true;
    tween->activeId = static_cast<int>(tweensCount);
    tweens[tweensCount++] = tween;
}

void TweenList::Step() {
    ++framesCount;
    Reorganize();
    const float delta = Engine::Time::Delta();
    const float unscaledDelta = Engine::Time::UnscaledDelta();
    const bool timeStands = Engine::Time::Scale() == 0.0f;

    for (std::size_t index = 0; index < tweensCount; ++index) { // Cases started on the way are stepped too.
        TweenCase& tween = *tweens[index];
        if (!tween.Validate()) tween.Kill();
        if (!tween.isActive || tween.isPaused || (timeStands && !tween.isUnscaled)) continue;
        tween.Step(tween.isUnscaled ? unscaledDelta : delta);
    }
    for (; !killingTweens.empty(); killingTweens.pop_back()) Remove(*killingTweens.back());
}

void TweenList::Clear() {
    for (const TweenHandle& tween : tweens) {
        if (tween) Remove(*tween);
    }
    killingTweens.clear();
    reorganizeFromID = -1;
}

void TweenList::ApplyToAll(TweenHandle (TweenCase::*operation)()) {
    for (const TweenHandle& tween : tweens) {
        if (tween) (*tween.*operation)();
    }
}

void TweenList::Remove(TweenCase& tween) {
    const int index = std::exchange(tween.activeId, -1);
    reorganizeFromID = reorganizeFromID < 0 ? index : std::min(reorganizeFromID, index);
    --tweensCount;
    tween.isActive = false;
    tween.onCompleteCallback.clear(); // They may hold the case itself.
    tweens[static_cast<std::size_t>(index)].reset();
}

void TweenList::Reorganize() {
    if (reorganizeFromID < 0) return;
    auto hole = static_cast<std::size_t>(std::exchange(reorganizeFromID, -1));
    for (std::size_t index = hole; hole < tweensCount; ++index) {
        if (!tweens[index]) continue;
        tweens[index]->activeId = static_cast<int>(hole);
        tweens[hole++] = std::move(tweens[index]);
    }
}

} // namespace Orvelle
