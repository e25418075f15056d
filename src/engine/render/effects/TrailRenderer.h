#pragma once

#include "engine/render/effects/Ribbon.h"

namespace Engine {

/// A band that follows its object and fades behind it. The ramps run from the head to the tail; the sprite's right
/// edge is at the head. Disabling it clears it.
class TrailRenderer final : public Ribbon {
public:
    void Clear() { points.clear(); }
    /// While off, the trail stays where it is and fades. Turning it on begins a new one.
    void SetEmitting(bool value);

    void Describe(Fields& fields) override;

private:
    struct Point {
        Vec3 position;
        float age; ///< Seconds.
    };

    void OnDisable() override;
    void LateUpdate() override;
    bool Trace(std::vector<Knot>& knots) const override;

    float time = 0.2f; ///< Seconds that a point of the trail lasts.
    bool emitting = true;

    std::vector<Point> points; ///< The oldest first. The first may have expired: the tail ends on the way to it.
};

} // namespace Engine
