#pragma once

#include "engine/render/effects/Ribbon.h"

namespace Engine {

/// A band through given points in the world. The ramps and the sprite run from the first point to the last.
class LineRenderer final : public Ribbon {
public:
    void SetPoints(std::span<const Vec3> worldPoints) { points.assign(worldPoints.begin(), worldPoints.end()); }
    void Clear() { points.clear(); }

    void Describe(Fields& fields) override;

private:
    bool Trace(std::vector<Knot>& knots) const override;

    std::vector<Vec3> points;
    float lift = 0.0f;       ///< Metres above its points, to stay clear of the ground.
    float tileLength = 0.0f; ///< Metres of one repeat of the sprite: 0 stretches it, less than 0 turns it round.
    float scroll = 0.0f;     ///< Repeats a second, towards the sprite's right.
};

} // namespace Engine
