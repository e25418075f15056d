#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/TouchArea.h"

namespace Engine {

class Image;
struct Sprite;

/// Clicks when a finger lifts from where it pressed. It squashes only in the picture, so its scale is free to tween.
class Button final : public TouchArea {
public:
    Event<> OnClick;

    /// The image whose sprite it swaps: the one on its own object unless another is authored. May be null.
    Image* GetImage() const;

    void Describe(Fields& fields) override;
    void Prepare(Painter& painter) const override;

private:
    void OnDisable() override;
    void Update() override;
    void OnPress(Vec2 screenPoint) override;
    void OnDrag(Vec2 screenPoint) override;
    void OnRelease(bool clicked) override;

    bool IsDown() const { return IsPressed() && fingerInside; }

    Ref<Image> image;
    Asset<Sprite> pressedSprite;
    Asset<Sprite> disabledSprite;
    Color disabledTint{0.8f, 0.8f, 0.86f, 1.0f}; ///< Over the button and all that is on it.
    Vec2 pressedScale{0.96f, 0.92f};

    bool fingerInside = false;
    float rebound = 0.0f; ///< Falls from 1 to 0 after a release.
};

} // namespace Engine
