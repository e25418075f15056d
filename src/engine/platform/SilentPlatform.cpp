/*
 * Stands in for a device without waiting or drawing: AwaitFrame counts a frame and returns at
 * once, and the calendar follows from that count.
 */
#include "engine/platform/SilentPlatform.h"

#include <stdexcept>
#include <utility>

namespace Engine {

void SilentPlatform::Poll(PlatformEvents& events) {
    std::swap(events, queued);
    // Whatever the caller's events still held is dropped, not reported later.
    queued.Clear();
}

float SilentPlatform::AwaitFrame(int /*targetFrameRate*/) {
    ++frames;
    return 1.0f / FrameRate;
}

ScreenArea SilentPlatform::SafeArea() const {
    return {.size = Vec2(screenSize) - Vec2(0.0f, notchHeight)};
}

void SilentPlatform::Vibrate(float /*strength*/, TimeSpan /*duration*/) {
    if (hasMotor) ++vibrations;
}

bool SilentPlatform::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

DateTime SilentPlatform::Now() const {
    // Worked out from the whole count, so rounding does not add up: 1 frame gives 16 ms, 3 give
    // 50.
    return start + TimeSpan(std::chrono::seconds(frames)) / FrameRate;
}

std::string SilentPlatform::DataFolder() const {
    if (dataFolder.empty()) throw std::logic_error("This run was given no data folder.");
    return dataFolder;
}

} // namespace Engine
