/*
 * Keeps colliders listed in the PhysicsWorld while they are enabled and works out their world
 * shapes on demand. WorldShape caches what MakeShape of the concrete collider builds, together
 * with its bounds, until the transform's version changes or Resized drops it. Each MakeShape
 * applies the object's scale itself, so the resulting shapes are in world units.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Fields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TriangleMesh.h"
#include "engine/render/Mesh.h"

#include <algorithm>

namespace Engine {
namespace {

float Largest(const Vec3& vector) {
    return std::max({vector.x, vector.y, vector.z});
}

} // namespace

const Bounds& Collider::WorldBounds() const {
    // Called for its side effect: it refreshes the bounds along with the shape.
    WorldShape();
    return bounds;
}

const Shape& Collider::WorldShape() const {
    if (const std::uint32_t version = GetTransform().Version(); shapedAt != version) {
        shape = MakeShape();
        bounds = shape.WorldBounds();
        shapedAt = version;
    }
    return shape;
}

void Collider::Describe(Fields& fields) {
    fields("isTrigger", isTrigger);
}

void Collider::Resized() {
    // A new size leaves the transform's version as it was, so the cache is dropped by hand, and
    // this count tells Dynamics to mirror the collider again.
    ++resizings;
    shapedAt.reset();
    if (IsActiveAndEnabled()) PhysicsWorld::Current().Stir(*this);
}

void Collider::OnEnable() {
    serial = PhysicsWorld::Current().Add(*this);
    // Otherwise the first sweep would start where the collider stood before it was disabled.
    sweepStart.reset();
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
    serial = 0;
}

void ConvexCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", center);
}

RigidPose ConvexCollider::WorldPose() const {
    return {GetTransform().TransformPoint(center), GetTransform().Rotation()};
}

Vec3 ConvexCollider::WorldScale() const {
    // A mirrored object has a negative scale, which must not turn extents or radii negative.
    return glm::abs(GetTransform().Scale());
}

void BoxCollider::Describe(Fields& fields) {
    ConvexCollider::Describe(fields);
    fields("size", size, AtLeast(0));
}

Shape BoxCollider::MakeShape() const {
    return {.pose = WorldPose(), .halfExtents = glm::abs(size) * WorldScale() * 0.5f};
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    Resized();
}

void SphereCollider::Describe(Fields& fields) {
    ConvexCollider::Describe(fields);
    fields("radius", radius, Above(0));
}

Shape SphereCollider::MakeShape() const {
    // A sphere stays round under an uneven scale: radius 0.5 at scale (1, 3, 2) becomes 1.5.
    return {.pose = WorldPose(), .radius = std::abs(radius) * Largest(WorldScale())};
}

void CapsuleCollider::Describe(Fields& fields) {
    ConvexCollider::Describe(fields);
    fields("radius", radius, Above(0));
    fields("height", height, AtLeast(0));
    fields("direction", direction);
}

Shape CapsuleCollider::MakeShape() const {
    const int axis = static_cast<int>(direction);
    Vec3 across = WorldScale();
    // Takes out the scale along the axis and leaves 0, so that Largest sees the other two alone.
    const float along = std::exchange(across[axis], 0.0f);
    Shape capsule{.pose = WorldPose(), .radius = radius * Largest(across)};
    // The half extent is that of the middle segment, without the round caps. Radius 0.5 and height
    // 2 along y at scale (1, 3, 2) give a radius of 1 and a half extent of 3 - 1 = 2. A capsule
    // shorter than its two caps becomes a sphere.
    capsule.halfExtents[axis] = std::max(0.0f, height * along * 0.5f - capsule.radius);
    return capsule;
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("mesh", mesh);
    fields.Check(mesh && !mesh->Data().indices.empty(), "a mesh with triangles");
}

Shape MeshCollider::MakeShape() const {
    const MeshData& data = mesh->Data();
    std::vector<Vec3> corners;
    corners.reserve(data.indices.size());
    // The corners are stored in world space, three to a triangle, which is why each move of the
    // object builds the whole triangle mesh anew.
    for (const std::uint32_t index : data.indices)
        corners.push_back(GetTransform().TransformPoint(data.positions[index]));
    return {.mesh = std::make_shared<TriangleMesh>(std::move(corners))};
}

} // namespace Engine
