#pragma once

#include "engine/core/Math.h"

namespace Engine {

enum class ScreenOrientation { Portrait, Landscape };

/// A rectangle of pixels, measured from the bottom left of the screen.
struct ScreenArea {
    Vec2 position{};
    Vec2 size{};

    bool operator==(const ScreenArea&) const = default;
};

/// The surface that the game is drawn on. Its size may change between any two frames.
namespace Screen {

/// The sleep time-out of a screen that never dims.
inline constexpr int NeverSleep = -1;

Vec2 Size(); ///< Pixels.
ScreenOrientation Orientation();

/// The part that no notch or system bar covers.
ScreenArea SafeArea();

/// Hertz, or 0 when the display does not tell.
float RefreshRate();

/// `NeverSleep` keeps the screen awake; any other value leaves dimming to the system's own time-out.
void SetSleepTimeout(int seconds);

} // namespace Screen
} // namespace Engine
