/*
 * Converts vectors and poses between the engine's types and Bullet's, component by component,
 * without changing units or axes.
 */
#pragma once

// Private to the sources of engine/physics: no header may include it.

#include "engine/physics/Shape.h"

#include <LinearMath/btTransform.h>

namespace Engine {

inline btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const RigidPose& pose) {
    const Quat& turn = pose.rotation;
    // Bullet's quaternion takes w last, while Quat takes it first; swapping them compiles and
    // turns bodies wrongly.
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline RigidPose FromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

} // namespace Engine
