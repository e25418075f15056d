#pragma once

#include "engine/content/Asset.h"
#include "engine/core/AsyncOperation.h"
#include "engine/navigation/MeshBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// Builds the navigation mesh from the enabled, solid colliders on and below its object, and offers it to the agents
/// while it is enabled. One surface is in use at a time.
class NavMeshSurface final : public Component {
public:
    void SetLayerMask(LayerMask value) { layerMask = value; }
    void SetVoxelSize(float metres) { settings.voxelSize = metres; }
    void SetMinRegionArea(float squareMetres) { settings.minRegionArea = squareMetres; }
    const Asset<NavMeshData>& Data() const { return navMeshData; }
    void SetData(Asset<NavMeshData> value) { navMeshData = std::move(value); }

    /// Copies the ground as it is now and builds on a worker. The present mesh serves meanwhile, unless none of its
    /// ground is left. A build that is overtaken by another finishes with it; nobody has to wait for the operation.
    std::shared_ptr<AsyncOperation> UpdateNavMesh();
    /// The same, finished before it returns.
    void BuildNavMesh();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    std::vector<Ref<Collider>> GatherGround() const;

    LayerMask layerMask = LayerMask::All();
    NavMeshSettings settings;
    Asset<NavMeshData> navMeshData;
    std::vector<Ref<Collider>> ground; ///< What the last build was made from.
};

} // namespace Engine
