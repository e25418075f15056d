#include "engine/platform/Screen.h"

#include "engine/platform/Device.h"

namespace Engine::Screen {

int Width() {
    return Device::Current().platform->ScreenSize().x;
}

int Height() {
    return Device::Current().platform->ScreenSize().y;
}

Vec2 Size() {
    return Device::Current().platform->ScreenSize();
}

ScreenOrientation Orientation() {
    return Width() > Height() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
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
