#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/frame/MeshVertex.h"
#include "engine/render/frame/ResourceCache.h"

namespace Engine {

/// One copy of a mesh, as the shaders read it.
struct MeshInstance {
    std::array<Vec4, 3> toWorld; ///< Rows.
    DrawList::Look look;

    bool operator==(const MeshInstance&) const = default;
};

/// One draw call.
struct MeshDraw {
    const Mesh* mesh; ///< Null for the posed geometry.
    const Material* material;
    bool mirrored;
    IndexRange instances;
    IndexRange indices;
};

/// Orders a frame's meshes and merges them into few draw calls. Copies of a rigid mesh become instances. Skinned meshes
/// are posed here, once for shadow, body and outline, into one list, where those that look alike share a call.
class MeshQueue {
public:
    void Build(const DrawList& list);

    std::span<const MeshDraw> ShadowDraws() const { return shadowDraws; }
    std::span<const MeshDraw> SolidDraws() const { return solidDraws; }
    /// Back to front.
    std::span<const MeshDraw> BlendedDraws() const { return blendedDraws; }

    std::span<const MeshInstance> Instances() const { return instances; }
    std::span<const MeshVertex> PosedVertices() const { return posedVertices; }
    std::span<const std::uint32_t> PosedIndices() const { return posedIndices; }

private:
    MeshDraw Place(const DrawList::MeshItem& item);
    MeshDraw Pose(const DrawList::MeshItem& item);

    std::vector<const DrawList::MeshItem*> order;
    std::vector<MeshDraw> shadowDraws;
    std::vector<MeshDraw> solidDraws;
    std::vector<MeshDraw> blendedDraws;
    std::vector<MeshInstance> instances;
    std::vector<MeshVertex> posedVertices;
    std::vector<std::uint32_t> posedIndices;
    ResourceCache<std::vector<MeshVertex>> bindPoses;
};

} // namespace Engine
