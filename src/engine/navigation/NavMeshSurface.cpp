/*
 * Collects the colliders that make up the ground, copies their triangles and hands them to
 * NavigationWorld, which builds the mesh and serves it to the agents. BuildNavMesh takes the same
 * road and then waits for the result.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/content/Fields.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace Engine {
namespace {

bool IsWithin(const Transform& transform, const Transform& root) {
    return &transform == &root || (transform.Parent() && IsWithin(*transform.Parent(), root));
}

} // namespace

std::shared_ptr<AsyncOperation> NavMeshSurface::UpdateNavMesh() {
    NavigationWorld& world = NavigationWorld::Current();
    const std::vector<Ref<Collider>> before = std::exchange(ground, GatherGround());
    // Compares the new ground with that of the last build. If they share no collider, as on the
    // first build, the present mesh is dropped at once; destroyed colliders read as null and match
    // nothing.
    if (std::ranges::find_first_of(ground, before, {}, &Ref<Collider>::Get, &Ref<Collider>::Get) == ground.end()) {
        world.Replace(nullptr);
    }

    std::vector<Vec3> corners;
    // Copied here, on the calling thread, so that the worker never touches a collider.
    for (const Collider* collider : ground) collider->WorldShape().AppendTriangles(corners);
    // Without an asset, the walker settings stay as they were.
    if (navMeshData) settings.walker = *navMeshData;
    return world.StartBuild(std::move(corners), settings);
}

void NavMeshSurface::BuildNavMesh() {
    UpdateNavMesh();
    NavigationWorld::Current().FinishBuild();
}

void NavMeshSurface::Describe(Fields& fields) {
    fields("layerMask", layerMask);
    fields("voxelSize", settings.voxelSize, Above(0));
    fields("minRegionArea", settings.minRegionArea, AtLeast(0));
    fields("navMeshData", navMeshData);
}

void NavMeshSurface::OnEnable() {
    NavigationWorld::Current().SetOffered(true);
}

void NavMeshSurface::OnDisable() {
    NavigationWorld::Current().SetOffered(false);
}

/// A world that was unloaded in this frame is still in the scene, but no longer ground.
std::vector<Ref<Collider>> NavMeshSurface::GatherGround() const {
    std::vector<Ref<Collider>> found;
    for (Collider* collider : PhysicsWorld::Current().Colliders()) {
        const SceneObject& owner = collider->Object();
        if (!layerMask.Contains(owner.Layer()) || collider->IsTrigger()) continue;
        if (IsWithin(owner.GetTransform(), GetTransform()) && !owner.IsDoomed()) found.emplace_back(collider);
    }
    return found;
}

} // namespace Engine
