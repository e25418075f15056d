#pragma once

#include "engine/platform/Calendar.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

#include <string>
#include <vector>

namespace Engine {

/// What happened on the device between two frames.
struct PlatformEvents {
    InputFrame input;
    std::vector<bool> focusChanges; ///< In order; true is a gain.
    bool quitRequested = false;

    void Clear();
};

/// The device that the game runs on. Game code reaches it through Input, Screen, Application, Vibration and Calendar.
class Platform {
public:
    virtual ~Platform() = default;

    /// Fills an empty `events` with all that happened since the last call.
    virtual void Poll(PlatformEvents& events) = 0;
    /// Waits until the next frame is due and returns the seconds since the last one. A rate of 0 or less is no cap.
    virtual float AwaitFrame(int targetFrameRate) = 0;
    /// Shows what was drawn.
    virtual void Present() = 0;

    virtual glm::ivec2 ScreenSize() const = 0;
    virtual ScreenArea SafeArea() const = 0;
    virtual float RefreshRate() const = 0;
    virtual void KeepScreenAwake(bool awake) = 0;
    virtual void SetTextInput(bool on) = 0;

    virtual void FindVibrationMotor() = 0;
    virtual void Vibrate(float strength, TimeSpan duration) = 0;

    /// Hands an address, already checked, to the system's browser.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual DateTime Now() const = 0;
    /// An existing, writable folder, with a closing separator.
    virtual std::string DataFolder() const = 0;
};

} // namespace Engine
