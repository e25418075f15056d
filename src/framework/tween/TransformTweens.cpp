#include "framework/tween/TransformTweens.h"

#include "framework/tween/TransformCases.h"

namespace Orvelle {

using Engine::Component;
using Engine::Quat;
using Engine::Transform;
using Engine::Vec3;

namespace {

class TweenCaseTransfomLookAt final : public TweenCaseFunction<Transform, Vec3> {
public:
    TweenCaseTransfomLookAt(Transform& target, Vec3 point)
        : TweenCaseFunction(target, target.Position(), point), startRotation(target.Rotation()) {}

private:
    void Invoke(float) override {
        tweenObject.SetRotation(
            Engine::Slerp(startRotation, Engine::LookRotation(resultValue - startValue), EasedState()));
    }

    void DefaultComplete() override { tweenObject.LookAt(resultValue); }

    Quat startRotation;
};

struct FlatRotation {
    using Target = Transform;
    using Value = float;

    static float Get(Transform& target) { return target.EulerAngles().z; }
    static void Set(Transform& target, float rotationZ) { target.SetEulerAngles({0.0f, 0.0f, rotationZ}); }
};

using TweenCaseTransfomLookAt2D = PropertyCase<FlatRotation>;

} // namespace

void TweenCaseTransfomRotateConstant::Invoke(float deltaTime) {
    tweenObject.SetLocalRotation(
        glm::normalize(tweenObject.LocalRotation() * Engine::Euler(rotationVector * deltaTime)));
}

inline namespace TweenExtensions {

TweenHandle DOMove(const Component& target, Vec3 resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTransfomPosition>(timing, target.GetTransform(), resultValue);
}

TweenHandle DOMoveDelay(const Component& target, Vec3 resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTransfomPosition>(timing, target.GetTransform(), resultValue);
}

TweenHandle DOMoveX(const Component& target, float resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTransfomPositionX>(timing, target.GetTransform(), resultValue);
}

TweenHandle DOMoveY(const Component& target, float resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTransfomPositionY>(timing, target.GetTransform(), resultValue);
}

TweenHandle DOMoveZ(const Component& target, float resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTransfomPositionZ>(timing, target.GetTransform(), resultValue);
}

TweenHandle DOLocalMove(const Component& target, Vec3 resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTransfomLocalMove>(timing, target.GetTransform(), resultValue);
}

TweenHandle DOLocalMoveX(const Component& target, float resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTransfomLocalPositionX>(timing, target.GetTransform(), resultValue);
}

TweenHandle DOLocalMoveY(const Component& target, float resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTransfomLocalPositionY>(timing, target.GetTransform(), resultValue);
}

TweenHandle DOLocalMoveZ(const Component& target, float resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTransfomLocalPositionZ>(timing, target.GetTransform(), resultValue);
}

TweenHandle DOScale(const Component& target, Vec3 resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTransfomScale>(timing, target.GetTransform(), resultValue);
}

TweenHandle DOScaleX(const Component& target, float resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTransfomScaleX>(timing, target.GetTransform(), resultValue);
}

TweenHandle DOScaleY(const Component& target, float resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTransfomScaleY>(timing, target.GetTransform(), resultValue);
}

TweenHandle DOScaleZ(const Component& target, float resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTransfomScaleZ>(timing, target.GetTransform(), resultValue);
}

TweenHandle DORotate(const Component& target, Vec3 resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTransfomRotateAngle>(timing, target.GetTransform(), resultValue);
}

TweenHandle DORotate(const Component& target, Quat resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTransfomRotateQuaternion>(timing, target.GetTransform(), resultValue);
}

TweenHandle DOLocalRotate(const Component& target, Vec3 resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTransfomLocalRotateAngle>(timing, target.GetTransform(), resultValue);
}

TweenHandle DOLocalRotate(const Component& target, Quat resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTransfomLocalRotate>(timing, target.GetTransform(), resultValue);
}

TweenHandle DOLookAt(const Component& target, Vec3 resultValue, TweenTiming timing) {
    return StartCase<TweenCaseTransfomLookAt>(timing, target.GetTransform(), resultValue);
}

TweenHandle DOScale(const Component& target, float resultValue, TweenTiming timing) {
    return DOScale(target, Vec3(resultValue), timing);
}

TweenHandle DORotateConstant(const Component& target, Vec3 rotationVector, TweenTiming timing) {
    return DOLocalRotate(target, rotationVector, timing);
}

TweenHandle DOLookAt2D(const Component& target, Vec3 resultValue, LookAtType type, TweenTiming timing) {
    const Vec3 direction = Engine::Normalized(resultValue - target.GetTransform().Position());
    const float angle = std::atan2(direction.y, direction.x) * Engine::RadiansToDegrees;
    return StartCase<TweenCaseTransfomLookAt2D>(timing, target.GetTransform(),
                                                type == LookAtType::Up ? angle - 90.0f : angle);
}

} // namespace TweenExtensions
} // namespace Orvelle
