#pragma once

#include "engine/scene/Component.h"
#include "framework/tween/TweenCase.h"

namespace Orvelle {

class TweenCaseCollection;

using TweenFloatCallback = Engine::Callback<float>;
using TweenColorCallback = Engine::Callback<Engine::Color>;
using TweenConditionCallback = Engine::Callback<TweenCase&>;

/// The tween engine: steps the cases of the three loops, and starts those that have no target object.
class Tween final : public Engine::Component {
public:
    static void Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool systemLogs);
    static void AddTween(const TweenHandle& tween, TweenType tweenType);

    /// Without a delay the callback runs at once, and there is no case.
    static TweenHandle DelayedCall(float delay, TweenCallback callback, bool unscaledTime = false,
                                   TweenType tweenType = TweenType::Tick);
    /// Runs the callback in the `framesOffset`th step of that loop that begins after this call.
    static TweenHandle NextFrame(TweenCallback callback, int framesOffset = 1, bool unscaledTime = false,
                                 TweenType updateMethod = TweenType::Tick);
    static TweenHandle DoFloat(float startValue, float resultValue, float time, TweenFloatCallback callback,
                               float delay = 0.0f, bool unscaledTime = false, TweenType tweenType = TweenType::Tick);
    static TweenHandle DoColor(Engine::Color startValue, Engine::Color resultValue, float time,
                               TweenColorCallback callback, bool unscaledTime = false,
                               TweenType tweenType = TweenType::Tick);
    /// Calls back every step, until the callback completes the case.
    static TweenHandle DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime = false,
                                          TweenType tweenType = TweenType::Tick);

    static void Pause(TweenType tweenType);
    static void Resume(TweenType tweenType);
    static void Remove(TweenType tweenType);
    static void PauseAll();
    static void ResumeAll();
    static void RemoveAll();

    /// Every case started between the two joins the collection.
    static std::shared_ptr<TweenCaseCollection> BeginTweenCaseCollection();
    static void EndTweenCaseCollection();

    static Engine::RoutineHandle InvokeCoroutine(Engine::Routine routine);
    static void StopCustomCoroutine(Engine::RoutineHandle routine) { routine.Stop(); }
    static void DestroyObject();

    /// The steps that each loop has begun, with an empty list too.
    static int UpdateFramesCount();
    static int FixedUpdateFramesCount();
    static int LateUpdateFramesCount();
    static std::span<const TweenHandle> UpdateTweens();
    static std::span<const TweenHandle> FixedTweens();
    static std::span<const TweenHandle> LateTweens();

    // How the per-frame list stands; the fixed and late lists keep theirs alike.
    static int updateTweensCount();
    static bool hasActiveUpdateTweens();
    static bool updateRequiresActiveReorganization();         ///< A removal left holes.
    static int updateReorganizeFromID();                      ///< The lowest hole; -1 when there is none.
    static int updateMaxActiveLookupID();                     ///< The highest entry in use; -1 when there is none.
    static std::span<TweenCase* const> updateKillingTweens(); ///< Killed since its last step.

private:
    void OnCreate() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    static void Step(TweenType loop);

    static inline Engine::Ref<Tween> instance;

    std::shared_ptr<TweenCaseCollection> activeTweenCaseCollection;
    bool isActiveTweenCaseCollectionEnabled = false;
    bool systemLogs = false;
};

} // namespace Orvelle
