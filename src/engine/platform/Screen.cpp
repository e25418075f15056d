/*
 * Asks this run's platform for each answer and stores nothing, so a change of size shows at the
 * next call.
 */
#include "engine/platform/Screen.h"

#include "engine/platform/Device.h"

namespace Engine::Screen {

Vec2 Size() {
    return Device::Current().platform->ScreenSize();
}

ScreenOrientation Orientation() {
    const Vec2 size = Size();
    // A square screen counts as portrait.
    return size.x > size.y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

ScreenArea SafeArea() {
    return Device::Current().platform->SafeArea();
}

float RefreshRate() {
    return Device::Current().platform->RefreshRate();
}

void SetSleepTimeout(int seconds) {
    Device::Current().platform->KeepScreenAwake(seconds == NeverSleep);
}

} // namespace Engine::Screen
