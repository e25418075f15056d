#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/effects/EffectLook.h"
#include "engine/render/effects/Ramp.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A band through points in the world: what trails and lines have in common.
class Ribbon : public Component, private Drawable {
public:
    float Width() const { return width; }
    void SetColor(const Color& color) { look.color = color; }

    void Describe(Fields& fields) override;

protected:
    struct Knot {
        Vec3 position;
        float along; ///< 0 to 1: where the ramps are read.
        float u;     ///< Where the sprite is read.
    };

    void OnEnable() override { SetShown(true); }
    void OnDisable() override { SetShown(false); }

    /// Lists the knots from the first to the last, and returns whether the sprite repeats along them.
    virtual bool Trace(std::vector<Knot>& knots) const = 0;

private:
    void Draw(DrawList& list) override;

    EffectLook look;
    float width = 0.2f; ///< Metres.
    bool flat = false;  ///< Lies level instead of turning to the camera.
    Ramp<float> widthAlong;
    Ramp<Color> colorAlong;
};

} // namespace Engine
