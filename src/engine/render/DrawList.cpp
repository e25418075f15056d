/*
 * Collects what a frame draws: meshes that can be seen or can cast a shadow into view, and loose
 * triangles gathered into batches by style. `Begin` must come first in a frame, since it empties
 * the lists and sets the view that meshes are then tested against. Triangles are not tested; their
 * vertices and indices go into two shared arrays, and each batch holds a range of both.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Mesh.h"
#include "engine/render/frame/Sun.h"

namespace Engine {
namespace {

// Each property is looked up by itself, so a block that overrides only the tint leaves the others
// to the material.
DrawList::Look LookOf(const Material& material, const PropertyBlock* overrides) {
    const auto read = [&](int id) {
        const Vec4* value = overrides ? overrides->Find(id) : nullptr;
        return value ? *value : material.GetVector(id);
    };
    return {read(Property::Tint), read(Property::Emission), read(Property::TextureWindow)};
}

} // namespace

void DrawList::Begin(const View& frameView) {
    view = frameView;
    screenCovered = false;
    meshes.clear();
    batches.clear();
    batchVertices.clear();
    batchIndices.clear();
}

void DrawList::AddQuad(const BatchStyle& style, const std::array<BatchVertex, 4>& corners) {
    static constexpr std::array<std::uint32_t, 6> Indices{0, 1, 2, 0, 2, 3};
    AddTriangles(style, corners, Indices);
}

void DrawList::AddTriangles(const BatchStyle& style, std::span<const BatchVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    // Leaves before `Extend`, which would otherwise start a batch with nothing to draw.
    if (indices.empty()) return;
    const std::uint32_t base = Extend(style, vertices, CountOf(indices));
    // Indices count from the caller's first vertex: with 10 vertices already stored, 0, 1, 2
    // become 10, 11, 12.
    for (const std::uint32_t index : indices) batchIndices.push_back(base + index);
}

// Each vertex after the second closes a triangle with the two before it, so 5 vertices give 3
// triangles and 9 indices. Every other triangle winds the opposite way, which double-sided
// geometry allows.
void DrawList::AddStrip(const BatchStyle& style, std::span<const BatchVertex> vertices) {
    if (vertices.size() < 3) return;
    const std::uint32_t triangles = CountOf(vertices) - 2;
    const std::uint32_t base = Extend(style, vertices, triangles * 3);
    for (std::uint32_t i = base; i < base + triangles; ++i) batchIndices.insert(batchIndices.end(), {i, i + 1, i + 2});
}

// Counts `indexCount` indices before they are stored, so the caller must append exactly that many
// straight afterwards, or later ranges would be off.
std::uint32_t DrawList::Extend(const BatchStyle& style, std::span<const BatchVertex> vertices,
                               std::uint32_t indexCount) {
    const std::uint32_t base = CountOf(batchVertices);
    // Only the newest batch can grow, which keeps the order of adding: styles A, B, A make three
    // batches.
    if (batches.empty() || batches.back().style != style)
        batches.push_back({style, {base, 0}, {CountOf(batchIndices), 0}});
    batches.back().vertices.count += CountOf(vertices);
    batches.back().indices.count += indexCount;
    batchVertices.insert(batchVertices.end(), vertices.begin(), vertices.end());
    return base;
}

void DrawList::AddMesh(const Mesh& mesh, const Material& material, const Mat4& toWorld,
                       const PropertyBlock* overrides) {
    Add(mesh, material, toWorld, {}, overrides);
}

void DrawList::AddSkinnedMesh(const Mesh& mesh, const Material& material, std::span<const Mat4> pose,
                              const PropertyBlock* overrides) {
    Add(mesh, material, Mat4(1.0f), pose, overrides);
}

void DrawList::Add(const Mesh& mesh, const Material& material, const Mat4& toWorld, std::span<const Mat4> pose,
                   const PropertyBlock* overrides) {
    // An empty pose marks an unskinned mesh; a skinned one takes its bounds from the pose alone.
    const BoundingBox bounds = pose.empty() ? mesh.LocalBounds().Transformed(toWorld) : mesh.PosedBounds(pose);
    const bool inView = view.frustum.Touches(bounds);
    // A mesh out of view stays if its shadow may fall into view, and `inView` tells the two cases
    // apart.
    if (!inView && !(material.castsShadow && view.frustum.Touches(Sun::WithShadow(bounds)))) return;
    // A negative determinant means mirroring, which reverses the triangles' winding. A skinned
    // mesh is judged by the first matrix of its pose.
    const bool mirrored = glm::determinant(glm::mat3(pose.empty() ? toWorld : pose.front())) < 0.0f;
    // The mesh and material go in by address, so they must outlive the entry's use.
    meshes.push_back({&mesh, &material, toWorld, LookOf(material, overrides), pose, view.DepthOf(bounds.Center()),
                      mirrored, inView});
}

} // namespace Engine
