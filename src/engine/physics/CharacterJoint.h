#pragma once

#include "engine/physics/Simulation.h"
#include "engine/scene/Component.h"

namespace Engine {

class Rigidbody;

/// Hangs its object's rigidbody from another, by a ball joint at the object's origin, while both are simulated.
/// The limits count from the pose that the two have when the joint is created: the skeleton's rest pose.
class CharacterJoint final : public Component {
public:
    /// Projection pulls a joint together that the solver left more than the projection distance apart.
    bool ProjectionEnabled() const { return enableProjection; }
    void SetProjectionEnabled(bool value) { enableProjection = value; }
    float ProjectionDistance() const { return projectionDistance; }
    void SetProjectionDistance(float metres) { projectionDistance = metres; }

    // Kept for those who set joints up; Bullet's solver has no use for either.
    void SetProjectionAngle(float degrees) { projectionAngle = degrees; }
    void SetPreprocessingEnabled(bool value) { enablePreprocessing = value; }

    void Describe(Fields& fields) override;

private:
    friend class Dynamics;

    void OnCreate() override;
    /// The arguments are where the two bodies' centres are now.
    JointSettings Settings(const RigidPose& parentCenter, const RigidPose& ownCenter) const;

    Ref<Rigidbody> connectedBody; ///< When left out, the nearest one above.
    Vec3 axis = Right;            ///< What the limb bends about, in its own space.
    Vec3 swingAxis = Up;
    Vec2 twistLimits{-20.0f, 70.0f}; ///< Degrees about `axis`, the lower first.
    float swing1Limit = 30.0f;       ///< Degrees either way about `swingAxis`; below 90.
    float swing2Limit = 30.0f;       ///< The same about the third axis.
    bool enableProjection = false;
    bool enablePreprocessing = true;
    float projectionDistance = 0.1f;
    float projectionAngle = 180.0f;

    Quat restRotation = NoRotation; ///< In the connected body's space.
};

} // namespace Engine
