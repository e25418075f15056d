#pragma once

#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"

#include <chrono>

namespace Engine {

/// The real device: a window, its fingers and keys, the wall clock and the player's data folder.
class SdlPlatform final : public Platform {
public:
    /// Throws std::runtime_error when there can be no window or no data folder.
    SdlPlatform(const std::string& title, const std::string& dataFolderName);
    ~SdlPlatform() override;

    Window& GetWindow() { return window; }

    void Poll(PlatformEvents& events) override;
    float AwaitFrame(int targetFrameRate) override;
    void Present() override { window.Present(); }
    glm::ivec2 ScreenSize() const override { return screenSize; }
    ScreenArea SafeArea() const override { return {.size = Vec2(screenSize)}; } // SDL keeps the window off a notch.
    float RefreshRate() const override { return window.RefreshRate(); }
    void KeepScreenAwake(bool awake) override;
    void SetTextInput(bool on) override;
    void FindVibrationMotor() override;
    void Vibrate(float strength, TimeSpan duration) override;
    bool OpenUrl(const std::string& url) override;
    DateTime Now() const override;
    std::string DataFolder() const override { return dataFolder; }

private:
    using Clock = std::chrono::steady_clock;

    struct Finger {
        long long device = 0;
        long long id = 0;
        Vec2 position{};
        bool down = false;
    };

    void AddTouch(const Finger& finger, TouchPhase phase, InputFrame& input);
    void ChangeFocus(bool gained, PlatformEvents& events);

    std::string dataFolder;
    Window window;
    glm::ivec2 screenSize;
    std::vector<Finger> fingers; ///< A finger's index is its number in a Touch.
    void* motor = nullptr;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point frameDue = lastFrame;
};

} // namespace Engine
