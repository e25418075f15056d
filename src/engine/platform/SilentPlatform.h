#pragma once

#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"

namespace Engine {

/// A device that exists only in memory: its clock and calendar move one sixtieth of a second each frame, its events
/// are whatever its owner queues, and it notes what it was asked to do.
class SilentPlatform final : public Platform {
public:
    static constexpr int FrameRate = 60;

    /// One with nowhere to keep files.
    SilentPlatform() = default;
    SilentPlatform(std::string dataFolder, DateTime start) : dataFolder(std::move(dataFolder)), start(start) {}

    /// Moves the calendar without running frames, as time in the player's pocket does.
    void SkipTime(TimeSpan span) { start += span; }

    void Poll(PlatformEvents& events) override;
    float AwaitFrame(int targetFrameRate) override;
    void Present() override {}
    glm::ivec2 ScreenSize() const override { return screenSize; }
    ScreenArea SafeArea() const override;
    float RefreshRate() const override { return refreshRate; }
    void KeepScreenAwake(bool awake) override { screenKeptAwake = awake; }
    void SetTextInput(bool on) override { textInputOn = on; }
    void FindVibrationMotor() override { hasMotor = true; }
    void Vibrate(float strength, TimeSpan duration) override;
    bool OpenUrl(const std::string& url) override;
    DateTime Now() const override;
    std::string DataFolder() const override;

    // What the device is like, and what it reports with the next frame.
    glm::ivec2 screenSize = Window::PortraitSize;
    float notchHeight = 0.0f; ///< Pixels that the safe area lacks at the top.
    float refreshRate = FrameRate;
    PlatformEvents queued;

    // What the game asked of it.
    bool screenKeptAwake = false;
    bool textInputOn = false;
    int vibrations = 0;
    std::vector<std::string> openedUrls;

private:
    std::string dataFolder;
    DateTime start;
    long long frames = 0;
    bool hasMotor = false;
};

} // namespace Engine
