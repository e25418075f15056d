#pragma once

#include "engine/scene/Component.h"
#include "shell/input/IPlayerControls.h"

#include <string>

namespace Engine {
class Canvas;
class Image;
class Joystick;
} // namespace Engine

namespace Skyhaul {

/// Steering by the on-screen joystick. Up the screen is forward.
class TouchControls final : public Engine::Component, public IPlayerControls {
public:
    Engine::Vec3 GetMoveVector() override;
    bool IsControls() const override;
    Engine::Vec3 FormatInput() const override { return _lastInput; }
    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }
    bool IsActive() const override { return _active; }

    /// Lights the image of the vector's quadrant, or none without `control`.
    void DirectionMoves(const Engine::Vec3& moveVector, bool control);

private:
    static constexpr int NoDirection = -1;

    void Describe(Engine::Fields& fields) override;
    void Switch(bool on);
    void Light(int direction, bool lit);

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Joystick> _joystick;
    std::array<Engine::Ref<Engine::Image>, 4> _movesJoystics; ///< Clockwise from the top right.
    std::string _horizontalAxis = "Horizontal";
    std::string _verticalAxis = "Vertical";

    Engine::Vec3 _lastInput = Engine::Zero;
    int _lastDirectionJoystick = NoDirection;
    bool _active = false;
};

} // namespace Skyhaul
