/*
 * Draws a sprite as a single quad in the world, with HalfSize feeding both the bounds used for
 * culling and the corners that are drawn, so the two agree.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

constexpr float PixelsPerMetre = 100.0f;

} // namespace

void SpriteRenderer::Describe(Fields& fields) {
    fields("sprite", sprite);
    fields("color", color);
    fields("size", size);
    fields("blend", blend);
    fields("onTop", onTop);
    fields("order", order);
}

Vec2 SpriteRenderer::HalfSize() const {
    // Without a size, a sprite of 200 by 100 pixels is 2 by 1 metres, which gives (1, 0.5).
    return size.value_or(sprite->Size() / PixelsPerMetre) * 0.5f;
}

BoundingBox SpriteRenderer::WorldBounds() const {
    if (!sprite) return {};
    const Vec3 half(HalfSize(), 0.0f);
    return BoundingBox{-half, half}.Transformed(GetTransform().LocalToWorld());
}

void SpriteRenderer::Draw(DrawList& list) {
    const View& view = list.GetView();
    if (!view.frustum.Touches(WorldBounds())) return;
    const auto corner = [&](float u, float v) {
        // v runs down the picture while local y runs up, hence the flip: v = 0 gives plus half the
        // height, the top edge.
        const Vec2 local = HalfSize() * Vec2(2.0f * u - 1.0f, 1.0f - 2.0f * v);
        return BatchVertex{GetTransform().TransformPoint({local, 0.0f}), {u, v}, ToColor32(color)};
    };
    list.AddQuad({sprite->texture.get(), blend, onTop ? BatchSpace::WorldOnTop : BatchSpace::World, order,
                  view.DepthOf(GetTransform().Position())},
                 {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

} // namespace Engine
