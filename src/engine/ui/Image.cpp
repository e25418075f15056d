/*
 * Paints a sprite as one rectangle, as nine slices between its borders, or as a sector. ShapeOf
 * first settles which rectangle is covered and which window of the texture it shows, with aspect,
 * cropping and flips worked in. The painting methods then name points by fractions of that shape,
 * so they need not know about most of this.
 */
#include "engine/ui/Image.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Painter.h"

namespace Engine {

/// The whole picture, whose points are named in fractions from its bottom left.
struct Image::Shape {
    // Gives the place and the texture coordinate of one fraction together, so the two cannot drift
    // apart.
    Painter::Corner At(Vec2 fraction) const {
        return {area.position + area.size * fraction, window.position + window.size * fraction};
    }

    const Texture* texture;
    Rect area;
    Rect window;
};

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("fill", fill);
    fields("fillAmount", fillAmount, Share);
    fields("borderScale", borderScale, AtLeast(0));
    fields("keepAspect", keepAspect);
    fields("cover", cover);
    fields("flipX", flipX);
    fields("flipY", flipY);
}

void Image::Paint(Painter& painter) {
    const Sprite* shown = overrideSprite ? overrideSprite.get() : sprite.get();
    const Shape shape = ShapeOf(shown);
    if (fill == ImageFill::Radial) return PaintSector(painter, shape);
    // A filled image skips the slices: its borders are stretched with the rest.
    if (!IsFilled() && shown && shown->border != Vec4(0.0f)) return PaintSliced(painter, shape, *shown);

    // The area and the window are cut by the same part, so a fill uncovers the picture and does
    // not squeeze it.
    const Vec2 part(fill == ImageFill::Horizontal ? fillAmount : 1.0f, fill == ImageFill::Vertical ? fillAmount : 1.0f);
    painter.AddRect(shape.texture, {shape.area.position, shape.area.size * part},
                    {shape.window.position, shape.window.size * part}, GetColor());
}

Image::Shape Image::ShapeOf(const Sprite* shown) const {
    Shape shape{shown ? shown->texture.get() : nullptr, GetRectTransform().LocalRect(), WholeTexture};
    if (shown && keepAspect) {
        const Vec2 fit = shape.area.size / shown->Size();
        const Vec2 size = shown->Size() * std::min(fit.x, fit.y);
        shape.area = {shape.area.Center() - size * 0.5f, size};
    }
    if (shown && cover) {
        // A 100 by 100 sprite over 200 by 100 fits (2, 1) times, so the part is (1, 0.5) and the
        // window starts at a height of 0.25. After keepAspect both fits agree and nothing is
        // cropped.
        const Vec2 fit = shape.area.size / shown->Size();
        const Vec2 part = fit / std::max(fit.x, fit.y);
        shape.window = {shape.At((1.0f - part) * 0.5f).uv, shape.window.size * part};
    }
    // Comes last, to mirror the cropped window. A flipped axis starts at the far side with a
    // negative size: x from 1 with size -1.
    const Vec2 flipped(flipX, flipY);
    shape.window = {shape.At(flipped).uv, shape.window.size * (1.0f - 2.0f * flipped)};
    return shape;
}

void Image::PaintSliced(Painter& painter, const Shape& shape, const Sprite& shown) const {
    const Vec4& border = shown.border;
    // Borders are ordered left, bottom, right, top. A flip swaps the opposite two, so each border
    // stays with its own part of the picture.
    const Vec2 near(border[flipX ? 2 : 0], border[flipY ? 3 : 1]);
    const Vec2 far(border[flipX ? 0 : 2], border[flipY ? 1 : 3]);

    // Borders that do not fit all shrink alike, so that round corners stay round.
    const Vec2 room = shape.area.size / glm::max(near + far, 1.0f);
    // Borders of 30 and 30 across 45 units leave room for 0.75, and the middle column shrinks to
    // nothing.
    const float scale = std::min(borderScale, std::min(room.x, room.y));

    const Rect& area = shape.area;
    const std::array points{area.position, area.position + near * scale, area.Max() - far * scale, area.Max()};
    const std::array uvs{shape.window.position, shape.At(near / shown.Size()).uv,
                         shape.At(1.0f - far / shown.Size()).uv, shape.window.Max()};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                const Vec2 from(lines[column].x, lines[row].y);
                return Rect{from, Vec2(lines[column + 1].x, lines[row + 1].y) - from};
            };
            painter.AddRect(shape.texture, cell(points), cell(uvs), GetColor());
        }
    }
}

void Image::PaintSector(Painter& painter, const Shape& shape) const {
    const auto onEdge = [&](float turns) {
        const float angle = std::min(turns, fillAmount) * 2.0f * Pi;
        // Sine for x and cosine for y start at the top and turn clockwise. Dividing by the longer
        // component pushes the point out to the edge: an eighth of a turn lands on the corner (1,
        // 1).
        const Vec2 direction(std::sin(angle), std::cos(angle));
        return shape.At(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // A quad per begun quarter, from the middle of one edge round a corner to the middle of the
    // next. At 0.3 there are two; the second has its last two points capped at 0.3, which leaves a
    // triangle. At 0 there are none.
    for (int quarter = 0; quarter < CeilToInt(fillAmount * 4.0f); ++quarter) {
        const float start = static_cast<float>(quarter) * 0.25f;
        painter.AddQuad(shape.texture,
                        {shape.At(Vec2(0.5f)), onEdge(start), onEdge(start + 0.125f), onEdge(start + 0.25f)},
                        GetColor());
    }
}

} // namespace Engine
