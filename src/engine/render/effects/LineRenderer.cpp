/*
 * Turns a list of world points into the knots of a ribbon, first placing them by metres along the
 * line and then, once the full length is known, converting those metres to a fraction and a sprite
 * coordinate.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace Engine {

void LineRenderer::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields("points", points);
    fields("lift", lift);
    fields("tileLength", tileLength);
    fields("scroll", scroll);
}

bool LineRenderer::Trace(std::vector<Knot>& knots) const {
    // Knots shortly before and after a corner keep the bend there, and the long stretches at their full width.
    float length = 0.0f;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vec3 point = points[index] + Up * lift;
        const Vec3 way = index == 0 ? Zero : points[index] - points[index - 1];
        length += Length(way);
        // With a width of 1, a stretch from 0 to 10 metres gets extra knots at 1 and 9. Stretches
        // of two widths or less have no room for both.
        if (Length(way) > 2.0f * Width()) {
            const Vec3 inset = Normalized(way) * Width();
            knots.push_back({point - way + inset, length - Length(way) + Width()});
            knots.push_back({point - inset, length - Width()});
        }
        knots.push_back({point, length});
    }

    const bool tiled = tileLength != 0.0f;
    // Wrapped in double precision before the cast, so scrolling stays smooth however long the game
    // has run.
    const auto scrolled = static_cast<float>(std::fmod(Time::PreciseNow() * scroll, 1.0));
    for (Knot& knot : knots) {
        const float metres = knot.along;
        knot.along = InverseLerp(0.0f, length, metres);
        knot.u = (tiled ? metres / tileLength : knot.along) - scrolled;
    }
    // False only when u is the plain fraction from 0 to 1.
    return tiled || scroll != 0.0f;
}

} // namespace Engine
