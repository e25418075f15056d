#pragma once

#include "engine/core/Callback.h"
#include "framework/tween/CaseBlocks.h"
#include "framework/tween/Ease.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Orvelle {

/// The loop that steps a case: every frame, every physics step, or late in every frame.
enum class TweenType { Tick, FixedTick, LateTick };

class TweenCase;

/// Stays safe to use after its case has ended.
using TweenHandle = std::shared_ptr<TweenCase>;
using TweenCallback = Engine::Callback<>;

/// The duration of a case that decides for itself when it ends.
inline constexpr float Endless = std::numeric_limits<float>::max();

/// What every builder takes last: `0.3f`, or `{0.3f, delay}` and so on.
struct TweenTiming {
    TweenTiming(float itsTime, float itsDelay = 0.0f, bool unscaled = false, TweenType loop = TweenType::Tick)
        : time(itsTime), delay(itsDelay), unscaledTime(unscaled), tweenType(loop) {}

    float time;
    float delay;
    bool unscaledTime;
    TweenType tweenType;
};

/// One timed change. Set it up, start it once; it ends by completing or by being killed.
class TweenCase : public std::enable_shared_from_this<TweenCase> {
public:
    virtual ~TweenCase() = default;

    virtual TweenHandle StartTween();
    TweenHandle Kill();
    TweenHandle Complete(); ///< Its loop finishes it on the next step.
    TweenHandle Pause();
    TweenHandle Resume();

    TweenHandle SetDelay(float newDelay);
    TweenHandle SetTime(float newDuration);
    TweenHandle SetUnscaledMode(bool unscaled);
    TweenHandle SetType(TweenType type); ///< Only before the start.
    TweenHandle SetEasing(Ease::Type ease);
    TweenHandle SetCurveEasing(const Engine::Curve& curve);
    TweenHandle EnableCustomEasing(const Engine::Curve& curve) { return SetCurveEasing(curve); }
    TweenHandle SetCustomEasing(const Ease::IEasingFunction& function); ///< It must outlive the case.
    TweenHandle OnComplete(TweenCallback callback);

    float Interpolate(float p) const { return easeFunction->Interpolate(p); }
    void NextState(float deltaTime) {
        const float next = state + deltaTime / duration;
        if (next < 1.0f) { // Not so for a zero duration, not even on a zero delta.
            state = std::max(next, 0.0f);
            return;
        }
        state = 1.0f;
        isCompleted = true;
    }

    float State() const { return state; }
    bool IsActive() const { return isActive; }
    bool IsPaused() const { return isPaused; }
    bool IsCompleted() const { return isCompleted; }

protected:
    float EasedState() const { return Interpolate(state); }
    void SetParentObject(const Engine::SceneObject& object); ///< The object that the case dies with.

    float duration = 0.0f; ///< Seconds.
    float state = 0.0f;    ///< Linear progress, 0 to 1.
    TweenType tweenType = TweenType::Tick;

private:
    friend class TweenList;

    /// False kills the case, silently. Inline, as the engine asks it of every running case in every step.
    bool IsValid() const { return (!hasParentObject || parentObject) && Validate(); }
    virtual bool Validate() const { return true; } ///< What else a case needs, once its object is known to exist.
    virtual void Invoke(float deltaTime);          ///< Apart, so that the engine's step does not guess at it.
    virtual void DefaultComplete() {}

    /// Inline: the engine calls it for every running case in every step.
    void Step(float deltaTime) {
        if (currentDelay < delay) {
            currentDelay += deltaTime;
        } else {
            NextState(deltaTime);
            Invoke(deltaTime);
        }
        if (isCompleted) Finish();
    }
    void Finish();
    void MarkKilled(); ///< Kills it without making a handle, which the loop has no use for.

    int activeId = -1; ///< Its index in its loop's list.
    float delay = 0.0f;
    float currentDelay = 0.0f;
    bool isActive = false;
    bool isPaused = false;
    bool isUnscaled = false;
    bool isCompleted = false;
    bool isKilling = false;
    bool hasParentObject = false; // With the other flags, as a case is stepped from a few cache lines.
    const Ease::IEasingFunction* easeFunction = &Ease::GetFunction(Ease::Type::Linear);
    Engine::Ref<const Engine::SceneObject> parentObject;
    std::unique_ptr<AnimationCurveEasingFunction> ownEasing;
    std::vector<TweenCallback> onCompleteCallback;
};

/// Applies `timing` to a case that is ready, and starts it.
TweenHandle StartCase(const TweenHandle& tween, const TweenTiming& timing);

/// Makes a case among the others of its size.
template <class Case, class... Args>
std::shared_ptr<Case> MakeCase(Args&&... arguments) {
    return std::allocate_shared<Case>(CaseAllocator<Case>(), std::forward<Args>(arguments)...);
}

template <class Case, class... Args>
TweenHandle StartCase(const TweenTiming& timing, Args&&... arguments) {
    return StartCase(MakeCase<Case>(std::forward<Args>(arguments)...), timing);
}

inline namespace TweenExtensions {

// Both take an empty handle too, and say whether they did anything.
bool KillActive(const TweenHandle& tween);
bool CompleteActive(const TweenHandle& tween);

} // namespace TweenExtensions
} // namespace Orvelle
