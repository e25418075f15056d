#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/Graphic.h"

namespace Engine {

struct Sprite;

enum class ImageFill {
    None,
    Horizontal, ///< From the left.
    Vertical,   ///< From the bottom.
    Radial,     ///< Clockwise from the top.
};

/// A tinted sprite, or a plain rectangle when it has none. A sprite with borders is stretched between them.
class Image final : public Graphic {
public:
    void SetSprite(Asset<Sprite> value) { sprite = std::move(value); }
    /// Shown in place of the sprite until it is set to null again.
    void SetOverrideSprite(Asset<Sprite> value) { overrideSprite = std::move(value); }

    bool IsFilled() const { return fill != ImageFill::None; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

    void Describe(Fields& fields) override;
    void Paint(Painter& painter) override;

private:
    struct Shape;

    Shape ShapeOf(const Sprite* shown) const;
    void PaintSliced(Painter& painter, const Shape& shape, const Sprite& shown) const;
    void PaintSector(Painter& painter, const Shape& shape) const;

    Asset<Sprite> sprite;
    Asset<Sprite> overrideSprite;
    ImageFill fill = ImageFill::None;
    float fillAmount = 1.0f;
    float borderScale = 1.0f; ///< Canvas units to a pixel of the sprite's borders.
    bool keepAspect = false;
    bool cover = false; ///< Crops the sprite's edges in place of stretching it.
    bool flipX = false;
    bool flipY = false;
};

} // namespace Engine
