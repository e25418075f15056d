/*
 * Draws the frame's batches with few calls. Prepare sorts them, converts their vertices, gathers
 * neighbours with the same space and texture into runs and uploads everything at once. Draw then
 * picks the runs of one space, so it can be called for each space at its own point in the frame,
 * but only after Prepare.
 */
#include "engine/render/gl/BatchPass.h"

#include "engine/render/gl/Textures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <tuple>

namespace Engine::Gl {
namespace {

/// With premultiplied alpha, one blend function serves all three ways to blend.
Color32 ColorFor(Blend blend, Color32 color) {
    // Has to come before premultiplying, which would otherwise darken an opaque colour by its
    // alpha.
    if (blend == Blend::Opaque) color.a = 255;
    color = color.Premultiplied();
    // An alpha of 0 makes the factor for the background 1, so the colour is added to all of it:
    // 100 over 50 gives 150.
    if (blend == Blend::Additive) color.a = 0;
    return color;
}

} // namespace

BatchPass::BatchPass(Programs& programs, Textures& textures, FrameStatistics& statistics)
    : programs(programs), textures(textures), statistics(statistics) {}

void BatchPass::Prepare(const DrawList& list) {
    order.clear();
    for (const DrawList::BatchItem& item : list.Batches()) order.push_back(&item);
    std::ranges::sort(order, {}, [](const DrawList::BatchItem* item) {
        // Far batches come first within an order, so that nearer ones blend over them. The address
        // settles ties.
        return std::tuple(item->style.space, item->style.order, -item->style.depth, item);
    });

    // Each vertex keeps its index from the list and only the indices are put in drawing order, so
    // they can be copied unchanged.
    vertices.resize(list.BatchVertices().size());
    indices.clear();
    runs.clear();
    for (const DrawList::BatchItem* item : order) Append(list, *item);

    geometry.Upload(std::as_bytes(std::span(vertices)), std::as_bytes(std::span(indices)), Geometry::Usage::OneFrame);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void BatchPass::Append(const DrawList& list, const DrawList::BatchItem& item) {
    const BatchStyle& style = item.style;
    // Repeating reads past the edges of a texture, which in the atlas would run into its
    // neighbours, so such a texture is used alone.
    const TextureWindow window =
        style.texture && style.repeat ? textures.Alone(*style.texture) : textures.Packed(style.texture);
    // Without a texture, all vertices read the same spot, the window's offset.
    const Vec2 uvScale = style.texture ? window.scale : Vec2(0.0f);
    for (std::uint32_t i = item.vertices.first; i < item.vertices.first + item.vertices.count; ++i) {
        const BatchVertex& given = list.BatchVertices()[i];
        vertices[i] = {
            given.position, {given.uv * uvScale + window.offset, window.layer}, ColorFor(style.blend, given.color)};
    }

    // A run also ends when the texture changes and later returns, because joining across the gap
    // would break the sorted order.
    if (runs.empty() || runs.back().space != style.space || runs.back().texture != window.name)
        runs.push_back({style.space, window.name, {CountOf(indices), 0}});
    // Indices are appended in the order of the runs, so a run only has to grow its count: batches
    // of 6 and 12 indices make one of 18.
    runs.back().indices.count += item.indices.count;
    const auto added = list.BatchIndices().subspan(item.indices.first, item.indices.count);
    indices.insert(indices.end(), added.begin(), added.end());
}

void BatchPass::Draw(BatchSpace space, const Mat4& toClip) {
    // Batches of the other spaces are drawn over what is there, whatever its depth.
    SetEnabled(GL_DEPTH_TEST, space == BatchSpace::World);
    // Batches show from both sides, since a strip may face either way.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    geometry.Bind();
    for (const Run& run : runs) {
        if (run.space != space) continue;
        programs.Use(Shader::Batch, {.toClip = toClip});
        glBindTexture(GL_TEXTURE_2D_ARRAY, run.texture);
        DrawTriangles(run.indices, 1, statistics);
    }
}

} // namespace Engine::Gl
