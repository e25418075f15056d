#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class TouchPhase {
    Began,
    Moved,
    Ended,
    Cancelled, ///< The system took the finger away, as on a loss of focus: a release, but never a click.
};

/// Something that one finger did. The mouse is a finger too.
struct Touch {
    int finger = 0; ///< The same from Began to Ended or Cancelled.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{}; ///< Pixels from the bottom left of the screen.
};

enum class Key { Q, W, E, R, Backspace, Return, Escape };

/// All that the player did between two frames, each list in the order it happened.
struct InputFrame {
    std::vector<Touch> touches;
    std::vector<Key> keysDown;
    std::string typedText; ///< UTF-8.

    void Clear();
};

/// This frame's input.
namespace Input {

/// A resting finger reports nothing; a quick tap may begin and end in one frame.
std::span<const Touch> Touches();

/// True on the frame the key goes down. Of the held keys only Backspace repeats.
bool KeyDown(Key key);

/// What was typed, while text input is on.
std::string_view TypedText();

/// Turns text input on or off, and with it the on-screen keyboard of a phone.
void SetTextInput(bool on);

} // namespace Input
} // namespace Engine
