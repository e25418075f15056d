/*
 * Turns flat shapes into coloured, textured quads for a DrawList. OnScreen and InWorld fix the
 * batch style and the matrix from world to target; SetSpace then combines that matrix with the
 * shape's own space, so a ScaleAbout takes effect only from the next SetSpace. AddRect works out
 * corners for AddQuad, which transforms and tints them, submits the quad, and tells the list when
 * an opaque one hides the whole screen.
 */
#include "engine/ui/Painter.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

/// Text in the world changes size all the time, so it all shares one set of glyphs: those of this size on the canvas.
constexpr float WorldFontSize = 80.0f;

/// Whether the corners make an upright rectangle that reaches past every edge of the screen.
bool CoversScreen(const std::array<BatchVertex, 4>& corners, Vec2 screen) {
    Vec2 low(corners[0].position), high(low);
    for (const BatchVertex& corner : corners) {
        low = glm::min(low, Vec2(corner.position));
        high = glm::max(high, Vec2(corner.position));
    }
    // One bit for each corner of the bounding box. All four must be found, so a quad that is
    // tilted, has no width or repeats a corner fails. The comparison is exact, and a near miss
    // merely forgoes CoverScreen.
    unsigned found = 0;
    for (const BatchVertex& corner : corners) {
        const Vec2 at(corner.position);
        if ((at.x != low.x && at.x != high.x) || (at.y != low.y && at.y != high.y)) return false;
        found |= 1u << ((at.x == high.x ? 1 : 0) + (at.y == high.y ? 2 : 0));
    }
    return found == 0b1111u && low.x <= 0.0f && low.y <= 0.0f && high.x >= screen.x && high.y >= screen.y;
}

/// `change` applied about `point` instead of the origin.
Mat4 About(const Vec3& point, Mat4 change) {
    // Replaces the translation so that `point` maps to itself: doubling about x = 10 needs an
    // offset of -10, which leaves 10 in place and sends 15 to 20.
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
    // Canvas units become pixels, and z is flattened to zero.
    painter.fromWorld = Compose(Zero, NoRotation, {Vec2(Canvas::PixelsPerUnit()), 0.0f});
    return painter;
}

Painter Painter::InWorld(DrawList& list, int order, const Transform& root, const WorldPlacement& placement) {
    const View& view = list.GetView();
    const BatchSpace space = placement.onTop ? BatchSpace::WorldOnTop : BatchSpace::World;
    Painter painter(list, {.space = space, .order = order, .depth = view.DepthOf(root.Position())});
    if (placement.faceCamera) {
        // The conjugate undoes the object's own rotation before the camera's axes are applied, so
        // only the camera decides how it faces.
        const glm::mat3 turn =
            glm::mat3(view.right, view.up, view.forward) * glm::mat3(glm::conjugate(root.Rotation()));
        painter.fromWorld = About(root.Position(), Mat4(turn));
    }
    return painter;
}

void Painter::ScaleAbout(const Vec3& worldPoint, Vec2 scale) {
    // Multiplied on the right, so the scaling happens in world space, before any turn towards the
    // camera or conversion to pixels.
    fromWorld *= About(worldPoint, Compose(Zero, NoRotation, {scale, 1.0f}));
}

void Painter::AddQuad(const Texture* texture, const std::array<Corner, 4>& corners, const Color& color) {
    const Color32 packed = ToColor32(color * tint);
    // Tested after packing, so an alpha too faint for a byte is dropped too.
    if (packed.a == 0) return;
    std::array<BatchVertex, 4> vertices;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        vertices[index] = {toTarget * Vec4(corners[index].point, 0.0f, 1.0f), corners[index].uv, packed};
    }
    style.texture = texture;
    list->AddQuad(style, vertices);
    // A quad without a texture does not count as opaque here, so it is drawn but does not report
    // the screen as covered.
    const bool opaque = texture && texture->IsOpaque() && packed.a == 255 && style.blend != Blend::Additive;
    if (opaque && style.space == BatchSpace::Screen && CoversScreen(vertices, list->GetView().screenSize))
        list->CoverScreen();
}

void Painter::AddRect(const Texture* texture, const Rect& area, const Rect& window, const Color& color) {
    if (area.size.x <= 0.0f || area.size.y <= 0.0f) return;
    const auto corner = [&](float x, float y) {
        return Corner{area.position + area.size * Vec2(x, y), window.position + window.size * Vec2(x, y)};
    };
    AddQuad(texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, color);
}

float Painter::PixelsPerEm(float fontSize) const {
    // In the world the font size is ignored, which keeps glyph sizes from multiplying as text
    // nears or recedes.
    return (style.space == BatchSpace::Screen ? fontSize : WorldFontSize) * Canvas::PixelsPerUnit();
}

} // namespace Engine
