#include "engine/ui/Painter.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

/// Text in the world changes size all the time, so it all shares one set of glyphs: those of this size on the canvas.
constexpr float WorldFontSize = 80.0f;

/// `change` applied about `point` instead of the origin.
Mat4 About(const Vec3& point, Mat4 change) {
    change[3] = Vec4(point - glm::mat3(change) * point, 1.0f);
    return change;
}

} // namespace

void WorldPlacement::Describe(Fields& fields) {
    fields("onTop", onTop);
    fields("faceCamera", faceCamera);
}

Painter Painter::OnScreen(DrawList& list, int order, float depth) {
    Painter painter(list, {.space = BatchSpace::Screen, .order = order, .depth = depth});
    painter.fromWorld = Compose(Zero, NoRotation, {Vec2(Canvas::PixelsPerUnit()), 0.0f});
    return painter;
}

Painter Painter::InWorld(DrawList& list, int order, const Transform& root, const WorldPlacement& placement) {
    const View& view = list.GetView();
    const BatchSpace space = placement.onTop ? BatchSpace::WorldOnTop : BatchSpace::World;
    Painter painter(list, {.space = space, .order = order, .depth = view.DepthOf(root.Position())});
    if (placement.faceCamera) {
        const glm::mat3 turn =
            glm::mat3(view.right, view.up, view.forward) * glm::mat3(glm::conjugate(root.Rotation()));
        painter.fromWorld = About(root.Position(), Mat4(turn));
    }
    return painter;
}

void Painter::ScaleAbout(const Vec3& worldPoint, Vec2 scale) {
    fromWorld *= About(worldPoint, Compose(Zero, NoRotation, {scale, 1.0f}));
}

void Painter::AddQuad(const Texture* texture, const std::array<Corner, 4>& corners, const Color& color) {
    const Color32 packed = ToColor32(color * tint);
    if (packed.a == 0) return;
    std::array<BatchVertex, 4> vertices;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        vertices[index] = {toTarget * Vec4(corners[index].point, 0.0f, 1.0f), corners[index].uv, packed};
    }
    style.texture = texture;
    list->AddQuad(style, vertices);
}

void Painter::AddRect(const Texture* texture, const Rect& area, const Rect& window, const Color& color) {
    if (area.size.x <= 0.0f || area.size.y <= 0.0f) return;
    const auto corner = [&](float x, float y) {
        return Corner{area.position + area.size * Vec2(x, y), window.position + window.size * Vec2(x, y)};
    };
    AddQuad(texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, color);
}

float Painter::PixelsPerEm(float fontSize) const {
    return (style.space == BatchSpace::Screen ? fontSize : WorldFontSize) * Canvas::PixelsPerUnit();
}

} // namespace Engine
