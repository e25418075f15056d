#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <vector>

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace Engine {

/// Two-sided triangles fixed in world space, with a tree to search them.
class TriangleMesh {
public:
    /// Three corners a triangle, and at least one triangle.
    explicit TriangleMesh(std::vector<Vec3> triangleCorners);
    ~TriangleMesh();

    const std::vector<Vec3>& Corners() const { return corners; }
    Bounds WorldBounds() const;
    /// The height of the topmost triangle no farther than `reach` above or below `point`.
    std::optional<float> HeightNear(const Vec3& point, float reach) const;
    btBvhTriangleMeshShape& BulletShape() const { return *tree; }

private:
    std::vector<Vec3> corners;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

} // namespace Engine
