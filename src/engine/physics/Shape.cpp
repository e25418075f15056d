/*
 * Finds where a moving solid first meets another, and whether two solids touch. Solids other than
 * meshes are treated as a box core with a radius around it, so one routine, `Advance`, serves
 * boxes, spheres and capsules alike. `Sweep` runs it against the other core, or against the mesh
 * triangles near the way, and keeps the earliest impact. `Touching` is a sweep without motion.
 */
#include "engine/physics/Shape.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/TriangleMesh.h"

// When optimising, g++ sees a path through the box's planes that no valid index takes.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#pragma GCC diagnostic pop
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <array>

namespace Engine {
namespace {

// Advancing closes in on the contact without having to land on it exactly, so a gap this small
// counts as touching.
constexpr float TouchingGap = 0.001f; ///< Metres.
// A mover that has not arrived after this many rounds counts as a miss.
constexpr int MaxAdvances = 32;

/// The box inside a shape's radius. Bullet measures between such cores and leaves the margins out.
struct Core final : btBoxShape {
    explicit Core(const Shape& shape) : btBoxShape(btVector3(1.0f, 1.0f, 1.0f)) {
        // The constructor would take Bullet's margin off the extents. Setting them here keeps them
        // exact, so a sphere's core stays a point.
        setImplicitShapeDimensions(ToBullet(shape.halfExtents));
    }
};

/// Conservative advancement: the mover can always go as far as the plane that separates the two.
std::optional<Impact> Advance(const Shape& mover, const Vec3& motion, const btConvexShape& target,
                              const RigidPose& targetPose, float targetRadius) {
    const Core core(mover);
    const btTransform targetTransform = ToBullet(targetPose);
    Impact impact;
    for (int i = 0; i < MaxAdvances; ++i) {
        const RigidPose pose{mover.pose.position + motion * impact.fraction, mover.pose.rotation};
        btGjkEpaSolver2::sResults nearest;
        const bool coresApart = btGjkEpaSolver2::Distance(&core, ToBullet(pose), &target, targetTransform,
                                                          btVector3(1.0f, 0.0f, 0.0f), nearest);
        // In the first round this leaves fraction and normal at zero, which is how an overlap from
        // the start is reported.
        if (!coresApart) return impact;
        const float gap = nearest.distance - mover.radius - targetRadius;
        if (gap <= TouchingGap) return impact;

        impact.normal = pose.rotation * FromBullet(nearest.normal);
        // How much of the gap the whole motion would close along the normal.
        const float closing = -glm::dot(motion, impact.normal);
        // Ends the search when the rest of the motion cannot close the gap. As the gap is positive
        // here, this also catches a `closing` of zero or less before the division. With 10 m of
        // motion straight at a target 4 m away, the fraction becomes 0.4.
        if (closing * (1.0f - impact.fraction) < gap) break;
        impact.fraction += gap / closing;
    }
    return std::nullopt;
}

struct EarliestTriangle final : btTriangleCallback {
    EarliestTriangle(const Shape& sweptShape, const Vec3& sweptBy) : mover(sweptShape), motion(sweptBy) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        const btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // The corners are already in world space, so the triangle takes the identity pose, and it
        // has no radius.
        const auto impact = Advance(mover, motion, triangle, {}, 0.0f);
        if (impact && (!earliest || impact->fraction < earliest->fraction)) earliest = impact;
    }

    const Shape& mover;
    Vec3 motion;
    std::optional<Impact> earliest;
};

} // namespace

Bounds Shape::WorldBounds() const {
    if (mesh) return mesh->WorldBounds();
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    Vec3 reach(radius);
    // Each turned axis adds its share to the reach. A cube with half extents of 1, turned 45
    // degrees about y, reaches about 1.41 along x and z.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * halfExtents[axis];
    return {pose.position, reach};
}

void Shape::AppendTriangles(std::vector<Vec3>& corners) const {
    if (mesh) {
        corners.insert(corners.end(), mesh->Corners().begin(), mesh->Corners().end());
        return;
    }
    // Bits 0, 1 and 2 of a corner's number say on which side of x, y and z it lies.
    constexpr std::array BoxCorners{0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                    2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    for (const int corner : BoxCorners) {
        // Corner 5 is binary 101, which gives the side (1, -1, 1).
        const Vec3 side = Vec3(corner & 1, (corner >> 1) & 1, corner >> 2) * 2.0f - 1.0f;
        corners.push_back(pose.position + pose.rotation * (side * (halfExtents + radius)));
    }
}

std::optional<Impact> Sweep(const Shape& mover, const Vec3& motion, const Shape& target) {
    if (!target.mesh) return Advance(mover, motion, Core(target), target.pose, target.radius);

    // Limits the tree search to triangles whose boxes meet the box around the whole way.
    const Bounds way = Swept(mover.WorldBounds(), motion);
    EarliestTriangle search(mover, motion);
    target.mesh->BulletShape().processAllTriangles(&search, ToBullet(way.Min()), ToBullet(way.Max()));
    return search.earliest;
}

bool Touching(const Shape& first, const Shape& second) {
    // `Sweep` cannot move a mesh, so the mesh becomes the target.
    if (first.mesh) return !second.mesh && Sweep(second, Vec3(0.0f), first);
    return Sweep(first, Vec3(0.0f), second).has_value();
}

} // namespace Engine
