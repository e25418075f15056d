/*
 * Turns two joystick axes into a ground vector and remembers the last one, which IsControls and
 * FormatInput report without reading the input again. Switch keeps the flag, joystick and canvas
 * in step.
 */
#include "shell/input/TouchControls.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"

namespace Skyhaul {
namespace {

// Zero counts as left or down: (0, 0, 1) gives 3 and (1, 0, 0) gives 1.
int QuadrantOf(const Engine::Vec3& vector) {
    if (vector.x > 0.0f) return vector.z > 0.0f ? 0 : 1;
    return vector.z > 0.0f ? 3 : 2;
}

} // namespace

void TouchControls::Describe(Engine::Fields& fields) {
    fields("_canvas", _canvas);
    fields("_joystick", _joystick);
    fields("_movesJoystics", _movesJoystics);
    fields("_horizontalAxis", _horizontalAxis);
    fields("_verticalAxis", _verticalAxis);
}

Engine::Vec3 TouchControls::GetMoveVector() {
    if (!_active) return Engine::Zero;
    _lastInput = {Engine::Joystick::Axis(_horizontalAxis), 0.0f, Engine::Joystick::Axis(_verticalAxis)};
    return _lastInput;
}

bool TouchControls::IsControls() const {
    return _active && _lastInput != Engine::Zero;
}

void TouchControls::DirectionMoves(const Engine::Vec3& moveVector, bool control) {
    const int direction = control ? QuadrantOf(moveVector) : NoDirection;
    // Images change only when the quadrant does.
    if (direction == _lastDirectionJoystick) return;
    Light(_lastDirectionJoystick, false);
    Light(direction, true);
    _lastDirectionJoystick = direction;
}

void TouchControls::Switch(bool on) {
    _active = on;
    _joystick->SetEnabled(on);
    _canvas->SetEnabled(on);
}

void TouchControls::Light(int direction, bool lit) {
    // NoDirection is -1 and must not become an index.
    if (direction != NoDirection) _movesJoystics[static_cast<std::size_t>(direction)]->SetEnabled(lit);
}

} // namespace Skyhaul
