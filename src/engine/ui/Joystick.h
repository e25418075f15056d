#pragma once

#include "engine/ui/TouchArea.h"

#include <string>

namespace Engine {

/// A floating stick: its base jumps under the finger that presses its area, and goes home when the finger lifts.
class Joystick final : public TouchArea {
public:
    /// From -1 to 1; 0 when no joystick with an axis of that name is held.
    static float Axis(std::string_view name);

    /// The pixels a finger must travel for a full push.
    float ScreenRadius() const;

    void Describe(Fields& fields) override;

private:
    void OnPress(Vec2 screenPoint) override;
    void OnDrag(Vec2 screenPoint) override;
    void OnRelease(bool clicked) override;
    void Push(Vec2 newDirection);

    Ref<RectTransform> base;
    Ref<RectTransform> knob; ///< Centred on the base.
    float radius = 110.0f;   ///< Canvas units of a full push.
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";

    std::optional<Vec2> home; ///< The base's anchored position, while it is away.
    Vec2 pressedAt{0.0f};     ///< Pixels.
    Vec2 direction{0.0f};     ///< How far it is pushed; at most 1 long.
};

} // namespace Engine
