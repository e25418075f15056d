#include "framework/tween/Tween.h"

#include "framework/tween/TweenCaseCollection.h"
#include "framework/tween/TweenList.h"

#include <algorithm>

namespace Orvelle {
namespace {

constexpr std::array AllLoops{TweenType::Tick, TweenType::FixedTick, TweenType::LateTick};

class TweenCaseDefault final : public TweenCase {};

template <class V>
class RampCase final : public TweenCase {
public:
    RampCase(V from, V to, Engine::Callback<V> receiver)
        : startValue(from), resultValue(to), callback(std::move(receiver)) {}

private:
    void Invoke(float) override { callback(Engine::LerpUnclamped(startValue, resultValue, EasedState())); }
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
    void Invoke(float) override { callback(*this); }

    TweenConditionCallback callback;
};

template <TweenType Loop>
class TweenCaseNextFrame final : public TweenCase {
public:
    TweenCaseNextFrame(TweenCallback call, int offset) : callback(std::move(call)), framesOffset(offset) {}

    TweenHandle StartTween() override {
        resultFrame = framesOffset + TweenList::Of(Loop)->FramesCount();
        return TweenCase::StartTween();
    }

private:
    bool CheckFrameState() const { return resultFrame <= TweenList::Of(Loop)->FramesCount(); }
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

void Tween::Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool systemLogs) {
    TweenList::Of(TweenType::Tick)->Allocate(tweensUpdateCount);
    TweenList::Of(TweenType::FixedTick)->Allocate(tweensFixedUpdateCount);
    TweenList::Of(TweenType::LateTick)->Allocate(tweensLateUpdateCount);
    instance->systemLogs = systemLogs;
}

void Tween::AddTween(const TweenHandle& tween, TweenType tweenType) {
    if (TweenList* list = TweenList::Of(tweenType)) list->Add(tween->SetType(tweenType));
    if (instance && instance->isActiveTweenCaseCollectionEnabled) instance->activeTweenCaseCollection->AddTween(tween);
}

TweenHandle Tween::DelayedCall(float delay, TweenCallback callback, bool unscaledTime, TweenType tweenType) {
    if (delay > 0.0f) {
        return StartCase(MakeCase<TweenCaseDefault>()->OnComplete(std::move(callback)),
                         {delay, 0.0f, unscaledTime, tweenType});
    }
    callback();
    return nullptr;
}

TweenHandle Tween::NextFrame(TweenCallback callback, int framesOffset, bool unscaledTime, TweenType updateMethod) {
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

void Tween::Pause(TweenType tweenType) {
    ApplyToAll(tweenType, &TweenCase::Pause);
}

void Tween::Resume(TweenType tweenType) {
    ApplyToAll(tweenType, &TweenCase::Resume);
}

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

std::shared_ptr<TweenCaseCollection> Tween::BeginTweenCaseCollection() {
    instance->isActiveTweenCaseCollectionEnabled = true;
    return instance->activeTweenCaseCollection = std::make_shared<TweenCaseCollection>();
}

void Tween::EndTweenCaseCollection() {
    instance->isActiveTweenCaseCollectionEnabled = false;
    instance->activeTweenCaseCollection.reset();
}

Engine::RoutineHandle Tween::InvokeCoroutine(Engine::Routine routine) {
    return instance->StartRoutine(std::move(routine));
}

void Tween::DestroyObject() {
    instance->StopAllRoutines();
    for (const TweenType loop : AllLoops) TweenList::Of(loop)->Clear();
}

int Tween::UpdateFramesCount() {
    return TweenList::Of(TweenType::Tick)->FramesCount();
}

int Tween::FixedUpdateFramesCount() {
    return TweenList::Of(TweenType::FixedTick)->FramesCount();
}

int Tween::LateUpdateFramesCount() {
    return TweenList::Of(TweenType::LateTick)->FramesCount();
}

std::span<const TweenHandle> Tween::UpdateTweens() {
    return TweenList::Of(TweenType::Tick)->Tweens();
}

std::span<const TweenHandle> Tween::FixedTweens() {
    return TweenList::Of(TweenType::FixedTick)->Tweens();
}

std::span<const TweenHandle> Tween::LateTweens() {
    return TweenList::Of(TweenType::LateTick)->Tweens();
}

void Tween::OnCreate() {
    if (!instance) instance = this;
    SetEnabled(instance == this); // A second engine would step every case twice.
}

void Tween::Update() {
    TweenList::Of(TweenType::Tick)->Step();
}

void Tween::FixedUpdate() {
    TweenList::Of(TweenType::FixedTick)->Step();
}

void Tween::LateUpdate() {
    TweenList::Of(TweenType::LateTick)->Step();
}

} // namespace Orvelle
