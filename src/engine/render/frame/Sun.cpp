#include "engine/render/frame/Sun.h"

#include <algorithm>

namespace Engine::Sun {
namespace {

constexpr float LowestReceiver = -2.0f; ///< Metres: the sea.
constexpr float HighestReceiver = 2.0f; ///< Higher things at the very edge of the screen go without shadow.
constexpr float HeightRange = 32.0f;    ///< Metres above and below the ground within which things cast.
constexpr float SizeStep = 2.0f;        ///< Metres by which the map grows, so that it holds still in play.

/// How far a shadow moves over the ground for each metre of height.
Vec2 Slant() {
    return -Vec2(Direction.x, Direction.z) / Direction.y;
}

Vec3 Unproject(const Mat4& inverse, const Vec2& corner, float depth) {
    const Vec4 point = inverse * Vec4(corner, depth, 1.0f);
    return Vec3(point) / point.w;
}

/// Where the shadows of the visible receivers fall, in x and y.
BoundingBox Footprint(const View& view) {
    // A camera that sees the horizon gets shadows only near by.
    const float reach = 20.0f + 2.0f * std::abs(view.position.y);
    const Mat4 inverse = glm::inverse(view.viewProjection);
    BoundingBox footprint;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 start = Unproject(inverse, corner, -1.0f);
        const Vec3 ray = glm::normalize(Unproject(inverse, corner, 0.9f) - start);
        for (const float height : {LowestReceiver, HighestReceiver}) {
            const float distance = (start.y - height) / std::max(-ray.y, 1e-3f);
            const Vec3 point = start + ray * std::clamp(distance, 0.0f, reach);
            footprint.Include(Vec3(Vec2(point.x, point.z) + Slant() * point.y, 0.0f));
        }
    }
    return footprint;
}

} // namespace

Mat4 FitShadowMap(const View& view) {
    const BoundingBox footprint = Footprint(view);
    const Vec2 size = glm::ceil(Vec2(footprint.Size()) / SizeStep + 0.1f) * SizeStep;
    // Moving by whole texels keeps the edges of shadows from crawling.
    const Vec2 texel = size / Vec2(ShadowMapWidth, ShadowMapHeight);
    const Vec2 center = glm::round(Vec2(footprint.Center()) / texel) * texel;
    const Vec2 scale = 2.0f / size;
    return {Vec4(scale.x, 0.0f, 0.0f, 0.0f), Vec4(Slant() * scale, -1.0f / HeightRange, 0.0f),
            Vec4(0.0f, scale.y, 0.0f, 0.0f), Vec4(-center * scale, 0.0f, 1.0f)};
}

BoundingBox WithShadow(const BoundingBox& caster) {
    if (caster.IsEmpty()) return caster;
    const Vec2 shift = Slant() * std::max(caster.max.y - LowestReceiver, 0.0f);
    BoundingBox both = caster;
    both.Include(Vec3(caster.max.x + shift.x, LowestReceiver, caster.max.z + shift.y));
    return both;
}

} // namespace Engine::Sun
