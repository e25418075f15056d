/*
 * Merges the skinned meshes of the parts below a combiner into one. A refresh only switches off
 * the part's renderer, notes its mesh and marks the combiner; the next LateUpdate then builds
 * once, however many parts have changed.
 */
#include "engine/render/MeshCombiner.h"

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {
namespace {

// Brings the list to the length of the merged positions, even when the part lacks this list.
template <class T>
void AppendOrFill(std::vector<T>& list, const std::vector<T>& added, std::size_t total, const T& fallback) {
    list.insert(list.end(), added.begin(), added.end());
    list.resize(total, fallback);
}

/// Parts share a bone only where they were bound to it in the same pose.
std::uint8_t IndexOf(const Bone& bone, std::vector<Bone>& bones) {
    auto found = std::ranges::find(bones, bone);
    if (found == bones.end()) found = bones.insert(found, bone);
    return static_cast<std::uint8_t>(found - bones.begin());
}

void Append(MeshData& whole, const MeshData& part) {
    // Taken before the positions grow: after a part with 100 vertices, index 5 of the next becomes
    // 105.
    const auto base = static_cast<std::uint32_t>(whole.positions.size());
    const std::size_t total = base + part.positions.size();
    AppendOrFill(whole.positions, part.positions, total, Zero);
    AppendOrFill(whole.normals, part.normals, total, Up);
    AppendOrFill(whole.colors, part.colors, total, Color32{});
    AppendOrFill(whole.uvs, part.uvs, total, Vec2(0.0f));
    for (const std::uint32_t index : part.indices) whole.indices.push_back(base + index);

    // Maps the part's bone numbers to those of the whole: if its bones 0 and 1 stand there as 4
    // and 2, this holds 4, 2.
    std::vector<std::uint8_t> renumbered;
    for (const Bone& bone : part.bones) renumbered.push_back(IndexOf(bone, whole.bones));
    for (BoneWeights vertex : part.skin) {
        for (std::uint8_t& bone : vertex.bones) bone = renumbered[bone];
        whole.skin.push_back(vertex);
    }
}

} // namespace

void Combinable::RefreshStatus() {
    auto* combiner = Object().GetComponentInParents<MeshCombiner>();
    auto* renderer = GetComponent<SkinnedMeshRenderer>();
    if (!combiner || !renderer) return;
    renderer->SetEnabled(false);
    if (!offered) offered = renderer->SharedMesh();
    if (!combiner->SharedMaterial()) combiner->SetSharedMaterial(renderer->SharedMaterial());
    combiner->outOfDate = true;
}

void MeshCombiner::LateUpdate() {
    if (!std::exchange(outOfDate, false)) return;
    MeshData whole;
    // A rigid part would add positions without weights, and the Mesh constructor would then throw
    // for lists of different lengths. With no parts left, the empty mesh passes its checks.
    for (const Combinable* part : Object().GetComponentsInChildren<Combinable>())
        if (part->IsEnabled() && part->offered && part->offered->IsSkinned()) Append(whole, part->offered->Data());
    SetSharedMesh(std::make_shared<Mesh>(Object().Name(), std::move(whole)));
}

} // namespace Engine
