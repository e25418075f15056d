/*
 * Reads touches, keys and text from the events last reported to this run's Device, and passes the
 * switch for text input on to the platform.
 */
#include "engine/platform/Input.h"

#include "engine/platform/Device.h"

#include <algorithm>

namespace Engine {

void InputFrame::Clear() {
    touches.clear();
    keysDown.clear();
    typedText.clear();
}

// The span looks into those events and must not be kept beyond the frame.
std::span<const Touch> Input::Touches() {
    return Device::Current().events.input.touches;
}

bool Input::KeyDown(Key key) {
    return std::ranges::count(Device::Current().events.input.keysDown, key) > 0;
}

std::string_view Input::TypedText() {
    return Device::Current().events.input.typedText;
}

void Input::SetTextInput(bool on) {
    Device::Current().platform->SetTextInput(on);
}

} // namespace Engine
