#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class TriangleMesh;

/// A place and a turn, without scale. `outer * inner` applies `inner` first.
struct RigidPose {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    RigidPose operator*(const RigidPose& inner) const {
        return {position + rotation * inner.position, rotation * inner.rotation};
    }
    bool operator==(const RigidPose&) const = default;
    RigidPose Inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }
};

/// A solid in world space: a box grown by a radius, or else a triangle mesh.
/// A sphere has no extents, a capsule has one, a box has no radius and a point has neither.
struct Shape {
    RigidPose pose;
    Vec3 halfExtents{0.0f};
    float radius = 0.0f;
    std::shared_ptr<const TriangleMesh> mesh; ///< When set, the other fields are unused.

    Bounds WorldBounds() const;
    /// Adds three corners a triangle. A round shape gives the box around it.
    void AppendTriangles(std::vector<Vec3>& corners) const;
};

inline bool Intersect(const Bounds& first, const Bounds& second) {
    const Vec3 gap = glm::abs(first.center - second.center) - first.extents - second.extents;
    return gap.z <= 0.0f && gap.x <= 0.0f && gap.y <= 0.0f;
}

/// The box around all that `bounds` passes on its way.
inline Bounds Swept(const Bounds& bounds, const Vec3& motion) {
    return {bounds.center + motion * 0.5f, bounds.extents + glm::abs(motion) * 0.5f};
}

/// Where a moving shape first meets another.
struct Impact {
    float fraction = 0.0f; ///< Of the motion; 0 when the two touch from the start.
    Vec3 normal{0.0f};     ///< Of the surface that was met; zero when the two touch from the start.
};

/// Moves `mover`, which is not a mesh, by `motion` without turning it.
std::optional<Impact> Sweep(const Shape& mover, const Vec3& motion, const Shape& target);
/// Two meshes never touch, and a mesh is hollow.
bool Touching(const Shape& first, const Shape& second);

} // namespace Engine
