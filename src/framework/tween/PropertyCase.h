#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/tween/TweenCase.h"

/// The one body of all cases that carry a property from its present value to another.
/// A property names a `Target` and a `Value`, and has `Get(target)` and `Set(target, value)`.
namespace Orvelle {

/// A component's property, by its accessors.
template <class T, auto Getter, auto Setter>
struct Accessors {
    using Target = T;
    using Value = std::remove_cvref_t<std::invoke_result_t<decltype(Getter), T&>>;

    static Value Get(T& target) { return (target.*Getter)(); }
    static void Set(T& target, const Value& value) { (target.*Setter)(value); }
};

/// One component of a vector or colour; the others keep whatever they are at each step.
template <class Whole, int Index>
struct Channel {
    using Target = typename Whole::Target;
    using Value = float;

    static float Get(Target& target) { return Whole::Get(target)[Index]; }

    static void Set(Target& target, float value) {
        auto whole = Whole::Get(target);
        whole[Index] = value;
        Whole::Set(target, whole);
    }
};

/// A case that is killed when its target's object is gone.
template <class T>
class TargetedCase : public TweenCase {
protected:
    explicit TargetedCase(T& target) : tweenObject(target) { SetParentObject(target.Object()); }

    T& tweenObject;
};

template <class T, class V>
class TweenCaseFunction : public TargetedCase<T> {
protected:
    TweenCaseFunction(T& target, const V& from, const V& to)
        : TargetedCase<T>(target), startValue(from), resultValue(to) {}

    V Blended() const { return Engine::LerpUnclamped(startValue, resultValue, this->EasedState()); }

    V startValue;
    V resultValue;
};

template <class P>
class PropertyCase : public TweenCaseFunction<typename P::Target, typename P::Value> {
public:
    PropertyCase(typename P::Target& target, const typename P::Value& result)
        : PropertyCase::TweenCaseFunction(target, P::Get(target), result) {}

protected:
    void Apply(const typename P::Value& value) { P::Set(this->tweenObject, value); }

private:
    void Invoke(float) override { Apply(this->Blended()); }
    void DefaultComplete() override { Apply(this->resultValue); }
};

/// Hands the two ends and the eased progress to an action.
template <class T>
class TweenCaseAction final : public TweenCase {
public:
    using Action = Engine::Callback<const T&, const T&, float>;

    TweenCaseAction(Action step, T from, T to)
        : action(std::move(step)), startValue(std::move(from)), resultValue(std::move(to)) {}

private:
    void Invoke(float) override { action(startValue, resultValue, EasedState()); }
    void DefaultComplete() override { action(startValue, resultValue, 1.0f); }

    Action action;
    T startValue;
    T resultValue;
};

inline namespace TweenExtensions {

template <class T>
TweenHandle DOAction(typename TweenCaseAction<T>::Action action, T startValue, T resultValue, TweenTiming timing) {
    return StartCase<TweenCaseAction<T>>(timing, std::move(action), std::move(startValue), std::move(resultValue));
}

} // namespace TweenExtensions
} // namespace Orvelle
