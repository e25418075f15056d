#pragma once

#include "engine/core/Math.h"

#include <array>
#include <limits>

namespace Engine {

/// An axis-aligned box, empty until it is given a point.
struct BoundingBox {
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    void Include(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Include(const BoundingBox& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    /// The box around this one once it is moved by `matrix`.
    BoundingBox Transformed(const Mat4& matrix) const;

    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
};

/// The part of the world that a view shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    /// May also be true for a box that lies just outside a corner.
    bool Touches(const BoundingBox& bounds) const;
    /// Each plane moved out by as far as a cube of that half size reaches across it: the widened frustum holds the
    /// centre of every such cube that this one touches.
    Frustum Widened(float halfSize) const;
    bool Holds(const Vec3& point) const;

private:
    std::array<Vec4, 6> planes{};
};

} // namespace Engine
