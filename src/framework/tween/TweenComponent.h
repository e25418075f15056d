/*
 * Runs a tween on one property of the component's own object and chains its loops through
 * completion callbacks. OnCreate records the property's initial value, OnEnable picks the two ends
 * from it and `target`, and StartLoop starts one case whose completion prepares the values of the
 * next. Disabling kills the current case, which breaks the chain and leaves the property where it
 * stands.
 */
#pragma once

#include "engine/content/Fields.h"
#include "framework/tween/CanvasProperties.h"
#include "framework/tween/TransformCases.h"

namespace Orvelle {

enum class LoopType { Repeat, Yoyo, Increment };
enum class TweenTargetType { From, To };

/// Tweens a property of its own object, in loops, for as long as it is enabled.
template <class P>
class TweenComponent : public Engine::Component {
public:
    using Target = typename P::Target;
    using Value = typename P::Value;

    Target& TargetComponent() {
        if (!targetComponent) targetComponent = Object().template GetComponent<Target>();
        return *targetComponent;
    }

    Value TargetValue() { return P::Get(TargetComponent()); }
    void SetTargetValue(const Value& value) { P::Set(TargetComponent(), value); }

private:
    void Describe(Engine::Fields& fields) override {
        fields("duration", duration, Engine::AtLeast(0));
        fields("delay", delay, Engine::AtLeast(0));
        fields("easing", easing);
        fields("hasCustomCurve", hasCustomCurve);
        fields("customCurve", customCurve);
        fields("loopAmount", loopAmount);
        fields("loopType", loopType);
        fields("type", type);
        fields("target", target);
        // A case of zero duration completes in its first step, and the loop started by its
        // callback is stepped in that same step. Endless loops of that kind would never let the
        // step end.
        fields.Check(duration > 0.0f || loopAmount > 0, "a duration, since it loops for ever");
    }

    // Read once and not on every enabling, so a tween that was cut short does not shift the ends
    // of the next run.
    void OnCreate() override { initialValue = TargetValue(); }
    void OnDisable() override { KillActive(tweenCase); }

    void OnEnable() override {
        startValue = type == TweenTargetType::To ? initialValue : target;
        endValue = type == TweenTargetType::To ? target : initialValue;
        loopId = 0;
        StartLoop(delay);
    }

    void StartLoop(float loopDelay) {
        // The case is given only the end value, so the property is put at the start beforehand. It
        // also rests there during the delay.
        SetTargetValue(startValue);
        tweenCase = StartCase<PropertyCase<P>>({duration, loopDelay}, TargetComponent(), endValue)->SetEasing(easing);
        // Must follow SetEasing, as the last easing set is the one used.
        if (hasCustomCurve) tweenCase->SetCurveEasing(customCurve);
        // With a loopAmount of 3, the first and second loops get the callback and the third ends
        // the chain. At 0 or below, the count climbs from 1 and does not meet it.
        if (++loopId != loopAmount) tweenCase->OnComplete({this, &TweenComponent::OnComplete});
    }

    void OnComplete() {
        if (loopType == LoopType::Yoyo) std::swap(startValue, endValue);
        if (loopType == LoopType::Increment) IncrementLoopChangeValues();
        StartLoop(0.0f);
    }

    // Moves the range on by its own length: 1 to 3 becomes 3 to 5, then 5 to 7. The new end is
    // worked out before the exchange changes either value.
    void IncrementLoopChangeValues() { startValue = std::exchange(endValue, endValue + (endValue - startValue)); }

    float duration = 0.0f; ///< Seconds of one loop.
    float delay = 0.0f;    ///< Seconds before the first.
    Ease::Type easing = Ease::Type::Linear;
    bool hasCustomCurve = false;
    Engine::Curve customCurve;
    int loopAmount = 1; ///< 0 or less loops for ever.
    LoopType loopType = LoopType::Repeat;
    TweenTargetType type = TweenTargetType::From;
    Value target{};

    Engine::Ref<Target> targetComponent;
    int loopId = 0;
    TweenHandle tweenCase;
    Value initialValue{};
    Value startValue{};
    Value endValue{};
};

class ScaleTweenComponent final : public TweenComponent<Properties::LocalScale> {};
class RotateTweenComponent final : public TweenComponent<Properties::EulerAngles> {};
class ColorTweenComponent final : public TweenComponent<Properties::GraphicColor> {};
class FadeTweenComponent final : public TweenComponent<Properties::GroupAlpha> {};
class AnchoredPositionTweenComponent final : public TweenComponent<Properties::AnchoredPosition3D> {};

} // namespace Orvelle
