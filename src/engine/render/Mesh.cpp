/*
 * Checks the lists of a mesh against one another when it is built, then derives a box around all
 * its vertices and one for each bone. PosedBounds needs only those boxes, not the vertices.
 */
#include "engine/render/Mesh.h"

#include "engine/animation/Model.h"
#include "engine/render/Primitives.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

void Check(const std::string& name, const MeshData& data) {
    const auto require = [&](bool holds, const char* fault) {
        if (!holds) throw std::invalid_argument("mesh " + name + " has " + fault);
    };
    const std::size_t count = data.positions.size();
    for (const std::size_t length : {data.normals.size(), data.colors.size(), data.uvs.size(), data.skin.size()})
        require(length == 0 || length == count, "vertex lists of different lengths");
    require(data.indices.size() % 3 == 0, "an unfinished triangle");
    // The test for an empty list comes first, as the maximum of an empty range is undefined. With
    // 4 vertices the highest index allowed is 3.
    require(data.indices.empty() || std::ranges::max(data.indices) < count, "an index beyond its vertices");
    for (const BoneWeights& vertex : data.skin)
        require(std::ranges::max(vertex.bones) < data.bones.size(), "a vertex bound to an unknown bone");
}

} // namespace

Asset<Mesh> Mesh::Load(const std::string& name) {
    const Asset<Mesh> primitive = MakePrimitive(name);
    return primitive ? primitive : Model::LoadMesh(name);
}

Mesh::Mesh(std::string meshName, MeshData meshData) : name(std::move(meshName)), data(std::move(meshData)) {
    // Reads the members, as the parameters have been moved from. It must run before the loops
    // below, which use bone numbers as indices.
    Check(name, data);
    for (const Vec3& position : data.positions) bounds.Include(position);
    boneBounds.resize(data.bones.size());
    for (std::size_t i = 0; i < data.skin.size(); ++i)
        for (int slot = 0; slot < 4; ++slot)
            if (data.skin[i].weights[slot] > 0.0f)
                boneBounds[data.skin[i].bones[static_cast<std::size_t>(slot)]].Include(data.positions[i]);
}

// Each posed vertex is a weighted mean of where its bones would take it, so the boxes together
// enclose it. The pose may not be longer than the list of bones.
BoundingBox Mesh::PosedBounds(std::span<const Mat4> pose) const {
    BoundingBox posed;
    for (std::size_t bone = 0; bone < pose.size(); ++bone) posed.Include(boneBounds[bone].Transformed(pose[bone]));
    return posed;
}

} // namespace Engine
