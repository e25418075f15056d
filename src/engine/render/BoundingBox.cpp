/*
 * Moves boxes by a matrix and tests boxes and points against the six planes of a view. A plane's
 * normal points inwards, so a sum of 0 or more means inside or touching.
 */
#include "engine/render/BoundingBox.h"

#include <algorithm>

namespace Engine {

BoundingBox BoundingBox::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center(matrix * Vec4(Center(), 1.0f));
    const Vec3 half = Size() * 0.5f;
    // Absolute values add up the farthest that each axis can reach: a unit cube turned by 45
    // degrees grows from 0.5 to about 0.707 along two axes.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

Frustum::Frustum(const Mat4& viewProjection) {
    // Clip space keeps -w <= x <= w, and likewise y and z, so each plane is the last row plus or
    // minus another.
    const Mat4 rows = glm::transpose(viewProjection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const BoundingBox& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        return glm::dot(normal, center) + plane.w + glm::dot(glm::abs(normal), half) >= 0.0f;
    });
}

Frustum Frustum::Widened(float halfSize) const {
    Frustum widened = *this;
    for (Vec4& plane : widened.planes) plane.w += glm::dot(glm::abs(Vec3(plane)), Vec3(halfSize));
    return widened;
}

bool Frustum::Holds(const Vec3& point) const {
    return std::ranges::all_of(planes,
                               [&](const Vec4& plane) { return glm::dot(Vec3(plane), point) + plane.w >= 0.0f; });
}

} // namespace Engine
