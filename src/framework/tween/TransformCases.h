#pragma once

#include "framework/tween/PropertyCase.h"
#include "framework/tween/TransformTweens.h"

namespace Orvelle {
namespace Properties {

using Engine::Transform;
using Position = Accessors<Transform, &Transform::Position, &Transform::SetPosition>;
using LocalPosition = Accessors<Transform, &Transform::LocalPosition, &Transform::SetLocalPosition>;
using LocalScale = Accessors<Transform, &Transform::LocalScale, &Transform::SetLocalScale>;
using Rotation = Accessors<Transform, &Transform::Rotation, &Transform::SetRotation>;
using LocalRotation = Accessors<Transform, &Transform::LocalRotation, &Transform::SetLocalRotation>;
using EulerAngles = Accessors<Transform, &Transform::EulerAngles, &Transform::SetEulerAngles>;
using LocalEulerAngles = Accessors<Transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>;

} // namespace Properties

using TweenCaseTransfomPosition = PropertyCase<Properties::Position>;
using TweenCaseTransfomPositionX = PropertyCase<Channel<Properties::Position, 0>>;
using TweenCaseTransfomPositionY = PropertyCase<Channel<Properties::Position, 1>>;
using TweenCaseTransfomPositionZ = PropertyCase<Channel<Properties::Position, 2>>;
using TweenCaseTransfomLocalMove = PropertyCase<Properties::LocalPosition>;
using TweenCaseTransfomLocalPositionX = PropertyCase<Channel<Properties::LocalPosition, 0>>;
using TweenCaseTransfomLocalPositionY = PropertyCase<Channel<Properties::LocalPosition, 1>>;
using TweenCaseTransfomLocalPositionZ = PropertyCase<Channel<Properties::LocalPosition, 2>>;
using TweenCaseTransfomScale = PropertyCase<Properties::LocalScale>;
using TweenCaseTransfomScaleX = PropertyCase<Channel<Properties::LocalScale, 0>>;
using TweenCaseTransfomScaleY = PropertyCase<Channel<Properties::LocalScale, 1>>;
using TweenCaseTransfomScaleZ = PropertyCase<Channel<Properties::LocalScale, 2>>;
using TweenCaseTransfomRotateAngle = PropertyCase<Properties::EulerAngles>;
using TweenCaseTransfomRotateQuaternion = PropertyCase<Properties::Rotation>;
using TweenCaseTransfomLocalRotate = PropertyCase<Properties::LocalRotation>;

/// Unlike the others, it is killed when its object is deactivated.
class TweenCaseTransfomLocalRotateAngle final : public PropertyCase<Properties::LocalEulerAngles> {
public:
    using PropertyCase::PropertyCase;

private:
    bool Validate() const override { return tweenObject.Object().IsActive(); }
};

/// Spins by `rotationVector` degrees a second. No builder makes it.
class TweenCaseTransfomRotateConstant final : public TargetedCase<Engine::Transform> {
public:
    TweenCaseTransfomRotateConstant(Engine::Transform& objectTransform, Engine::Vec3 degreesPerSecond)
        : TargetedCase(objectTransform), rotationVector(degreesPerSecond) {}

private:
    void Invoke(float deltaTime) override;

    Engine::Vec3 rotationVector;
};

} // namespace Orvelle
