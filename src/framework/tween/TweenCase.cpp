/*
 * Holds the life cycle of a case: set up, started, then completed or killed. The setters return a
 * handle for chaining, and StartTween passes the case to the list of its loop. Complete and Kill
 * only set flags and leave the rest to that loop: the next step finishes a completed case, and a
 * killed one is taken out at the end of a step. The methods that return a handle need the case to
 * be owned by a shared_ptr already.
 */
#include "framework/tween/TweenCase.h"

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenList.h"

namespace Orvelle {

TweenHandle TweenCase::StartTween() {
    Tween::AddTween(shared_from_this(), tweenType);
    return shared_from_this();
}

TweenHandle TweenCase::Kill() {
    MarkKilled();
    return shared_from_this();
}

void TweenCase::MarkKilled() {
    isActive = false;
    // The exchange queues a case once at most. The queue holds raw pointers, and removing the
    // first entry may free the case that a second would point to. A case without an index is only
    // flagged, and TweenList::Add then refuses it.
    if (!std::exchange(isKilling, true) && activeId >= 0) TweenList::Of(tweenType)->MarkForKilling(*this);
}

void TweenCase::Invoke(float /*deltaTime*/) {}

TweenHandle TweenCase::Complete() {
    state = 1.0f;
    isCompleted = true;
    // A paused case is not stepped, so it has to be resumed to be finished.
    return Resume();
}

TweenHandle TweenCase::Pause() {
    isPaused = true;
    return shared_from_this();
}

TweenHandle TweenCase::Resume() {
    isPaused = false;
    return shared_from_this();
}

void TweenCase::SetParentObject(const Engine::SceneObject& object) {
    parentObject = &object;
    // Kept apart from the reference, to tell a case that never had an object from one whose object
    // is gone.
    hasParentObject = true;
}

TweenHandle TweenCase::SetDelay(float newDelay) {
    delay = newDelay;
    currentDelay = 0.0f;
    return shared_from_this();
}

TweenHandle TweenCase::SetTime(float newDuration) {
    // Progress is kept: at a state of 0.5, a new duration of 4 leaves 2 seconds to run.
    duration = newDuration;
    return shared_from_this();
}

TweenHandle TweenCase::SetUnscaledMode(bool unscaled) {
    isUnscaled = unscaled;
    return shared_from_this();
}

TweenHandle TweenCase::SetType(TweenType type) {
    // MarkKilled finds the list through this type, so it must not change while the case is in one.
    if (activeId < 0) tweenType = type;
    return shared_from_this();
}

TweenHandle TweenCase::SetEasing(Ease::Type ease) {
    return SetCustomEasing(Ease::GetFunction(ease));
}

TweenHandle TweenCase::SetCurveEasing(const Engine::Curve& curve) {
    ownEasing = std::make_unique<AnimationCurveEasingFunction>(curve);
    return SetCustomEasing(*ownEasing);
}

TweenHandle TweenCase::SetCustomEasing(const Ease::IEasingFunction& function) {
    easeFunction = &function;
    return shared_from_this();
}

TweenHandle TweenCase::OnComplete(TweenCallback callback) {
    onCompleteCallback.push_back(std::move(callback));
    return shared_from_this();
}

void TweenCase::Finish() {
    DefaultComplete();
    // The callbacks are moved out first, so one that adds another does not disturb the walk; the
    // added one is not run.
    for (const TweenCallback& callback : std::exchange(onCompleteCallback, {})) callback();
    MarkKilled();
}

TweenHandle StartCase(const TweenHandle& tween, const TweenTiming& timing) {
    return tween->SetDelay(timing.delay)
        ->SetTime(timing.time)
        ->SetUnscaledMode(timing.unscaledTime)
        ->SetType(timing.tweenType)
        ->StartTween();
}

bool TweenExtensions::KillActive(const TweenHandle& tween) {
    if (!tween || !tween->IsActive()) return false;
    tween->Kill();
    return true;
}

bool TweenExtensions::CompleteActive(const TweenHandle& tween) {
    if (!tween || tween->IsCompleted()) return false;
    tween->Complete();
    return true;
}

} // namespace Orvelle
