/*
 * Answers raycasts and overlap queries by going through the colliders of the PhysicsWorld, and
 * passes layer changes and the two halves of a step on to the shared settings and world. Each
 * query sorts out colliders by layer and bounds before it tests exact shapes. Overlaps include
 * triggers and write into the caller's buffer, nearest first, so a buffer that is too small loses
 * the farthest.
 */
#include "engine/physics/Physics.h"

#include "engine/content/ComponentTypes.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {
namespace {

bool MayTouch(const Collider& collider, LayerMask layers, const Bounds& volume) {
    // The layer is compared first, because asking for the bounds may rebuild the collider's shape.
    return layers.Contains(collider.Object().Layer()) && Intersect(volume, collider.WorldBounds());
}

std::span<Collider*> Overlap(const Shape& volume, LayerMask layers, std::span<Collider*> buffer) {
    const Bounds bounds = volume.WorldBounds();
    const auto remoteness = [&](const Collider* collider) {
        return SqrLength(collider->WorldShape().pose.position - volume.pose.position);
    };
    std::size_t count = 0;
    for (Collider* collider : PhysicsWorld::Current().Colliders()) {
        if (!MayTouch(*collider, layers, bounds) || !Touching(volume, collider->WorldShape())) continue;
        // Finds the place by squared distance between shape positions; equal distances keep the
        // order of the world's list.
        const auto place = std::ranges::upper_bound(buffer.first(count), remoteness(collider), {}, remoteness);
        // The buffer is full of colliders at least as near, or has no room at all.
        if (place == buffer.end()) continue;
        count = std::min(count + 1, buffer.size());
        // In a buffer of two with distances 1 and 9, a new 4 takes the second place and the 9 is
        // lost. With room for three, the 9 moves up first.
        std::shift_right(place, buffer.first(count).end(), 1);
        *place = collider;
    }
    return buffer.first(count);
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           LayerMask layers, QueryTriggers triggers) {
    const Shape point{.pose = {origin}};
    // The direction may have any length but zero. The motion is as long as maxDistance, so a
    // fraction of 0.25 over 20 metres is a hit at 5.
    const Vec3 motion = Normalized(direction) * maxDistance;
    const Bounds reach = Swept(point.WorldBounds(), motion);
    std::optional<RaycastHit> first;
    for (Collider* collider : PhysicsWorld::Current().Colliders()) {
        if (triggers == QueryTriggers::Ignore && collider->IsTrigger()) continue;
        if (!MayTouch(*collider, layers, reach)) continue;
        const auto impact = Sweep(point, motion, collider->WorldShape());
        // A fraction of 0 means that the ray starts in or on the collider, which does not count as
        // a hit.
        if (!impact || impact->fraction == 0.0f) continue;
        const float distance = impact->fraction * maxDistance;
        if (!first || distance < first->distance) {
            first = RaycastHit{collider, origin + motion * impact->fraction, impact->normal, distance};
        }
    }
    return first;
}

std::span<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask layers,
                                            std::span<Collider*> buffer) {
    return Overlap({.pose = {center}, .radius = radius}, layers, buffer);
}

std::span<Collider*> Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents, LayerMask layers,
                                         std::span<Collider*> buffer) {
    return Overlap({.pose = {center}, .halfExtents = halfExtents}, layers, buffer);
}

bool Physics::LayersTouch(int first, int second) {
    return PhysicsSettings::Current().TouchedBy(first).Contains(second);
}

void Physics::IgnoreLayerCollision(int first, int second, bool ignore) {
    // The settings store which layers touch, the opposite of what is passed in.
    PhysicsSettings::Current().SetTouching(first, second, !ignore);
}

void Physics::BeginStep() {
    PhysicsWorld::Current().BeginStep();
}

void Physics::FinishStep() {
    PhysicsWorld::Current().FinishStep();
}

void RegisterPhysicsComponents() {
    ComponentTypes::Register<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, Rigidbody, CharacterJoint>();
}

} // namespace Engine
