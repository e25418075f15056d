#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Shows a mesh of its own that is bent by bones, which are bound to the mesh as it is set. Each bone is the nearest
/// object of its name: below this one, else below its parent, and so on. A mesh from another file can therefore be put
/// on the same skeleton. Without bones it shows the mesh as a `MeshRenderer` would.
class SkinnedMeshRenderer : public Renderer {
public:
    const Asset<Mesh>& SharedMesh() const { return mesh; }
    /// Null shows nothing.
    void SetSharedMesh(Asset<Mesh> shared);

    BoundingBox WorldBounds() const override;
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

private:
    void OnCreate() override { FindBones(); }
    void FindBones();
    bool HasBones() const { return !bones.empty(); }
    std::span<const Mat4> CurrentPose() const;

    Asset<Mesh> mesh;
    std::vector<Ref<Transform>> bones;
    mutable std::vector<Mat4> pose;
};

} // namespace Engine
