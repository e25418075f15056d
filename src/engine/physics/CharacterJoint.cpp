/*
 * Turns a joint's fields into the frames and limits that the simulation wants. OnCreate records
 * how the object is turned relative to its connected body, and Settings later measures the limits
 * from that rotation, however far both have moved since.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/content/Fields.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

void CharacterJoint::Describe(Fields& fields) {
    fields("connectedBody", connectedBody);
    fields("axis", axis);
    fields("swingAxis", swingAxis);
    fields("twistLimits", twistLimits);
    fields("swing1Limit", swing1Limit, Between(0, 180));
    fields("swing2Limit", swing2Limit, Between(0, 180));
    fields("enableProjection", enableProjection);
    fields("enablePreprocessing", enablePreprocessing);
    fields("projectionDistance", projectionDistance, AtLeast(0));
    fields("projectionAngle", projectionAngle, Between(0, 180));
    // Parallel axes have a zero cross product, from which Settings could build no frame.
    fields.Check(Normalized(glm::cross(axis, swingAxis)) != Zero, "an axis and a swingAxis that cross");
}

void CharacterJoint::OnCreate() {
    const Transform* parent = GetTransform().Parent();
    if (!connectedBody && parent) connectedBody = parent->Object().GetComponentInParents<Rigidbody>();
    if (connectedBody)
        restRotation = glm::conjugate(connectedBody->GetTransform().Rotation()) * GetTransform().Rotation();
}

JointSettings CharacterJoint::Settings(const RigidPose& parentCenter, const RigidPose& ownCenter) const {
    // The second cross product squares the swing axis to the twist axis, so the two need not be
    // set exactly at right angles.
    const Quat axes = LookRotation(glm::cross(axis, swingAxis), glm::cross(glm::cross(axis, swingAxis), axis));
    const Vec3 pivot = GetTransform().Position();
    // The two frames coincide in the rest pose. If the child started 30 degrees from its parent
    // and the parent has since turned by 90, a child at 120 counts as unbent.
    const RigidPose atRest{pivot, connectedBody->GetTransform().Rotation() * restRotation * axes};
    const RigidPose now{pivot, GetTransform().Rotation() * axes};
    const Rigidbody& body = *GetComponent<Rigidbody>();
    return {.parentFrame = parentCenter.Inverse() * atRest,
            .childFrame = ownCenter.Inverse() * now,
            .lowLimits = Vec3(twistLimits.x, -swing1Limit, -swing2Limit) * DegreesToRadians,
            .highLimits = Vec3(twistLimits.y, swing1Limit, swing2Limit) * DegreesToRadians,
            .solverIterations = body.SolverIterations() + body.SolverVelocityIterations()};
}

} // namespace Engine
