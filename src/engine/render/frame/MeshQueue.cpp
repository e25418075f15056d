/*
 * Turns a frame's mesh items into draw calls. Build sorts the items so that those which can share
 * a call are neighbours, Place or Pose writes the data of each, and Append joins the new draw to
 * the last one in its list if it can. Because only that last draw is tried, SortKey and Merge have
 * to agree on what belongs together. Draws refer to the instances and posed geometry by range, so
 * they hold only until the next Build.
 */
#include "engine/render/frame/MeshQueue.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <tuple>

namespace Engine {
namespace {

using Item = DrawList::MeshItem;

/// In the order drawn. What hides most comes first, so that few pixels are shaded twice.
enum class Stage { Things, Ground, Water, Blended, OnTop };

Stage StageOf(const Material& material) {
    // Blending is tested first, so water that blends is sorted among the blended things.
    if (material.blend != Blend::Opaque) return material.onTop ? Stage::OnTop : Stage::Blended;
    if (material.shading == Shading::Water) return Stage::Water;
    return material.castsShadow ? Stage::Things : Stage::Ground;
}

// Depth counts only from Blended on, where it is negated to put the farthest first: depths 10 and
// 4 sort as -10 and -4. Skinned items get no mesh in the key, since different ones can share a
// call. The item's address settles what ties remain.
auto SortKey(const Item* item) {
    const Stage stage = StageOf(*item->material);
    const float nearness = stage >= Stage::Blended ? -item->depth : 0.0f;
    const bool rigid = item->pose.empty();
    // A flashing character goes last, so that it does not split the crowd in two.
    const float flash = rigid ? 0.0f : item->look.emission.r;
    // Items out of view are kept apart within a group, since their instances would leave gaps
    // between those of the visible ones and split the draw.
    return std::tuple(stage, nearness, item->material, rigid ? item->mesh : nullptr, item->mirrored, item->inView,
                      flash, item);
}

MeshInstance InstanceOf(const Item& item) {
    // GLM stores columns, so the transposed matrix yields rows. The last row is dropped, as it is
    // 0, 0, 0, 1 for an affine transform.
    const Mat4 rows = glm::transpose(item.toWorld);
    return {{rows[0], rows[1], rows[2]}, item.look};
}

bool Extend(IndexRange& range, IndexRange next) {
    // Ranges join only if they touch: 3 from 0 and 2 from 3 become 5 from 0, while 2 from 4 is
    // refused.
    if (range.first + range.count != next.first) return false;
    range.count += next.count;
    return true;
}

// Rigid copies share their indices and grow in instances. Posed meshes grow in indices and have to
// share one instance.
bool Merge(MeshDraw& draw, const MeshDraw& next) {
    if (draw.mesh != next.mesh || draw.material != next.material || draw.mirrored != next.mirrored) return false;
    if (draw.mesh) return Extend(draw.instances, next.instances);
    return draw.instances.first == next.instances.first && Extend(draw.indices, next.indices);
}

void Append(std::vector<MeshDraw>& draws, const MeshDraw& draw) {
    if (draws.empty() || !Merge(draws.back(), draw)) draws.push_back(draw);
}

} // namespace

void MeshQueue::Build(const DrawList& list) {
    bindPoses.DropOrphans();
    for (std::vector<MeshDraw>* draws : {&shadowDraws, &solidDraws, &blendedDraws}) draws->clear();
    instances.clear();
    posedVertices.clear();
    posedIndices.clear();

    order.clear();
    for (const Item& item : list.Meshes()) order.push_back(&item);
    std::ranges::sort(order, {}, SortKey);

    for (const Item* item : order) {
        const MeshDraw draw = item->pose.empty() ? Place(*item) : Pose(*item);
        // Casters out of view are kept here, because their shadows may still fall into it.
        if (item->material->castsShadow) Append(shadowDraws, draw);
        if (item->inView) Append(item->material->blend == Blend::Opaque ? solidDraws : blendedDraws, draw);
    }
}

MeshDraw MeshQueue::Place(const Item& item) {
    instances.push_back(InstanceOf(item));
    return {
        item.mesh, item.material, item.mirrored, {CountOf(instances) - 1, 1}, {0, CountOf(item.mesh->Data().indices)}};
}

MeshDraw MeshQueue::Pose(const Item& item) {
    const MeshData& data = item.mesh->Data();
    // The packed vertices are made again only when the mesh's revision has changed.
    const auto& bindPose = bindPoses.Get(*item.mesh, [&](auto& copy, unsigned) { copy = PackVertices(*item.mesh); });
    const std::uint32_t base = CountOf(posedVertices);
    posedVertices.insert(posedVertices.end(), bindPose.begin(), bindPose.end());
    SkinVertices(std::span(posedVertices).subspan(base), data.skin, item.pose);

    const IndexRange indices{CountOf(posedIndices), CountOf(data.indices)};
    // Indices count from the start of the shared list: index 2 of a mesh whose base is 100 becomes
    // 102.
    for (const std::uint32_t index : data.indices) posedIndices.push_back(base + index);

    const MeshInstance instance = InstanceOf(item);
    // An equal instance is used again, because Merge joins posed draws only when both name the
    // same one.
    if (instances.empty() || instances.back() != instance) instances.push_back(instance);
    return {nullptr, item.material, item.mirrored, {CountOf(instances) - 1, 1}, indices};
}

} // namespace Engine
