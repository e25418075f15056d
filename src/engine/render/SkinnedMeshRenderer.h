#pragma once

#include "engine/render/MeshRenderer.h"

namespace Engine {

/// Shows a mesh that is bent by bones. Each bone is the nearest object of its name: below this one, else below its
/// parent, and so on. A mesh from another file can therefore be put on the same skeleton.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    void SetSharedMesh(Asset<Mesh> shared) override;

    BoundingBox WorldBounds() const override;
    void Draw(DrawList& list) override;

private:
    void OnCreate() override { FindBones(); }
    void FindBones();
    bool HasBones() const { return !bones.empty(); }
    std::span<const Mat4> CurrentPose() const;

    std::vector<Ref<Transform>> bones;
    mutable std::vector<Mat4> pose;
};

} // namespace Engine
