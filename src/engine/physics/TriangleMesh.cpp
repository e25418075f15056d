/*
 * Builds a Bullet search tree over a fixed list of triangles and answers bounds and height queries
 * from it.
 */
#include "engine/physics/TriangleMesh.h"

#include "engine/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <numeric>

namespace Engine {
namespace {

struct FirstHit final : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& /*normal*/, btScalar fraction, int /*part*/, int /*index*/) override {
        // Bullet takes the returned value as the new end of the ray, so farther triangles are
        // passed over and the nearest hit remains.
        return fraction;
    }
};

} // namespace

TriangleMesh::TriangleMesh(std::vector<Vec3> triangleCorners)
    : corners(std::move(triangleCorners)), indices(corners.size()) {
    std::iota(indices.begin(), indices.end(), 0);
    const int count = static_cast<int>(corners.size());
    // Bullet keeps pointers into both vectors, so neither may be resized from here on. Triangles
    // share no corners, so the indices just count up.
    triangles = std::make_unique<btTriangleIndexVertexArray>(count / 3, indices.data(), int{3 * sizeof(int)}, count,
                                                             &corners.front().x, int{sizeof(Vec3)});
    tree = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), /*useQuantizedAabbCompression=*/true);
}

TriangleMesh::~TriangleMesh() = default;

Bounds TriangleMesh::WorldBounds() const {
    const Vec3 low = FromBullet(tree->getLocalAabbMin());
    const Vec3 high = FromBullet(tree->getLocalAabbMax());
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

std::optional<float> TriangleMesh::HeightNear(const Vec3& point, float reach) const {
    // The ray runs downwards, so its nearest hit is the topmost triangle.
    const btVector3 top(point.x, point.y + reach, point.z);
    const btVector3 bottom(point.x, point.y - reach, point.z);
    FirstHit hit(top, bottom);
    tree->performRaycast(&hit, top, bottom);
    // The fraction starts at 1 and stays there when nothing is hit.
    if (hit.m_hitFraction >= 1.0f) return std::nullopt;
    // For a height of 2 and a reach of 1, a fraction of 0.25 gives 2.5.
    return glm::mix(top.y(), bottom.y(), hit.m_hitFraction);
}

} // namespace Engine
