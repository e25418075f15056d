#pragma once

#include "engine/render/SkinnedMeshRenderer.h"

namespace Engine {

/// Offers the skinned mesh on its object to the `MeshCombiner` above it, which shows it in the renderer's place.
class Combinable final : public Component {
public:
    /// Forgets the mesh that was offered, so that the next refresh takes the renderer's current one.
    void ClearCache() { offered = nullptr; }
    /// Has the combined mesh built again.
    void RefreshStatus();

private:
    friend class MeshCombiner;

    void OnEnable() override { RefreshStatus(); }
    void OnDisable() override { RefreshStatus(); }

    Asset<Mesh> offered;
};

/// Shows the active `Combinable` parts below it as one mesh, with one pose and one material: its own, or else the
/// first part's.
class MeshCombiner final : public SkinnedMeshRenderer {
private:
    friend class Combinable;

    void LateUpdate() override;

    bool outOfDate = true;
};

} // namespace Engine
