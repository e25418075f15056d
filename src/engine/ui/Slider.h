#pragma once

#include "engine/ui/TouchArea.h"

namespace Engine {

class Image;

/// Shows a value from 0 to its maximum. With a handle the player can drag it; without one it is a bar and lets touches
/// through.
class Slider final : public TouchArea {
public:
    /// Raised by any change of the value, by hand or by code.
    Event<float> OnValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue); ///< Clamped.
    void SetMaxValue(float newMax);

    bool Covers(Vec2 screenPoint) const override { return handle && TouchArea::Covers(screenPoint); }
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnPress(Vec2 screenPoint) override { OnDrag(screenPoint); }
    void OnDrag(Vec2 screenPoint) override;
    void Show();

    Ref<Image> fill;           ///< A filled image is filled; any other is stretched across its parent.
    Ref<RectTransform> handle; ///< Travels across its parent.
    float value = 0.0f;
    float maxValue = 1.0f;
};

} // namespace Engine
