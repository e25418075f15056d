/*
 * Runs the game on SDL: Poll turns SDL's events into touches, keys, text and changes of focus, and
 * AwaitFrame paces the frames. Fingers are remembered between polls, and AddTouch alone changes
 * them, both for real events and for the cancellations that a loss of focus brings. Vibrate does
 * nothing until FindVibrationMotor has opened a motor.
 */
#include "engine/platform/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

namespace Engine {
namespace {

std::string MakeDataFolder(const std::string& name) {
    char* const path = SDL_GetPrefPath("", name.c_str());
    if (!path)
        throw std::runtime_error(std::string("There is no folder to keep the save in (") + SDL_GetError() + ").");
    // The string belongs to the caller and has to go back through SDL_free, so it is copied first.
    std::string folder = path;
    SDL_free(path);
    return folder;
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_q: return Key::Q;
    case SDLK_w: return Key::W;
    case SDLK_e: return Key::E;
    case SDLK_r: return Key::R;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    default: return std::nullopt;
    }
}

void AddKey(const SDL_KeyboardEvent& event, InputFrame& input) {
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    if (key && (!event.repeat || key == Key::Backspace)) input.keysDown.push_back(*key);
}

TouchPhase PhaseOf(const SDL_TouchFingerEvent& event) {
    if (event.type == SDL_FINGERDOWN) return TouchPhase::Began;
    // Poll passes on three types of event, so what is neither down nor up is a motion.
    return event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
}

} // namespace

// Members are made in the order of their declaration: a missing data folder throws before a window
// opens, and the screen size needs the window.
SdlPlatform::SdlPlatform(const std::string& title, const std::string& dataFolderName)
    : dataFolder(MakeDataFolder(dataFolderName)), window(Window::Kind::OnScreen, title),
      screenSize(window.PixelSize()) {
    // SDL reports the mouse as a finger too, so Poll needs no mouse events.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput(); // A desktop starts with it on.
}

SdlPlatform::~SdlPlatform() {
    // The motor has to be closed before the subsystem it belongs to.
    if (motor) SDL_HapticClose(static_cast<SDL_Haptic*>(motor));
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlPlatform::Poll(PlatformEvents& events) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& touch = event.tfinger;
            // SDL measures from 0 to 1 and from the top: (0.25, 0.1) on a screen of 1000 by 2000
            // becomes (250, 1800).
            const Vec2 position = Vec2(touch.x, 1.0f - touch.y) * Vec2(screenSize);
            AddTouch({touch.touchId, touch.fingerId, position}, PhaseOf(touch), events.input);
            break;
        }
        case SDL_KEYDOWN: AddKey(event.key, events.input); break;
        case SDL_TEXTINPUT: events.input.typedText += event.text.text; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) ChangeFocus(true, events);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ChangeFocus(false, events);
            break;
        case SDL_APP_DIDENTERFOREGROUND: ChangeFocus(true, events); break;
        case SDL_APP_WILLENTERBACKGROUND:
            ChangeFocus(false, events);
            return; // The next poll may sleep until the player is back, so the game must save before it.
        case SDL_APP_TERMINATING:
        case SDL_QUIT: events.quitRequested = true; break;
        default: break;
        }
    }
    // Neither side is ever less than 1, so the size can be divided by.
    screenSize = glm::max(window.PixelSize(), 1);
}

void SdlPlatform::AddTouch(const Finger& finger, TouchPhase phase, InputFrame& input) {
    // Two devices may use the same finger id, so both numbers must match. Lifted fingers are
    // passed over, as their slots are free.
    auto slot = std::ranges::find_if(fingers, [&](const Finger& known) {
        return known.down && known.device == finger.device && known.id == finger.id;
    });
    if (slot == fingers.end()) {
        if (phase != TouchPhase::Began) return; // It was cancelled.
        // The lowest free slot is taken: with fingers 0 and 1 down, lifting 0 makes the next new
        // finger 0 again. The list grows only when all are in use.
        slot = std::ranges::find(fingers, false, &Finger::down);
        if (slot == fingers.end()) slot = fingers.emplace(slot);
    }
    *slot = finger;
    // Set after the copy, because the `down` that comes with `finger` does not reflect this phase.
    slot->down = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    input.touches.push_back({static_cast<int>(slot - fingers.begin()), phase, finger.position});
}

void SdlPlatform::ChangeFocus(bool gained, PlatformEvents& events) {
    events.focusChanges.push_back(gained);
    if (gained) return;
    // Each finger is copied, since AddTouch writes to the slot it came from. Those already lifted
    // match nothing and are dropped, so a second loss of focus cancels no finger twice.
    for (const Finger finger : fingers) AddTouch(finger, TouchPhase::Cancelled, events.input);
}

float SdlPlatform::AwaitFrame(int targetFrameRate) {
    if (targetFrameRate > 0) {
        // Counting from when the last frame was due, not from when it began, keeps oversleeping from adding up.
        frameDue = std::max(frameDue + Clock::duration(std::chrono::seconds(1)) / targetFrameRate, Clock::now());
        std::this_thread::sleep_until(frameDue);
    }
    // Measured after the wait, so the time returned includes the sleep.
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}

void SdlPlatform::KeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void SdlPlatform::SetTextInput(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlPlatform::FindVibrationMotor() {
    // A motor that was found is kept, so later calls change nothing.
    if (motor || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0) return;
    motor = SDL_HapticOpen(0);
    // SDL plays a rumble only on a device that was prepared for it.
    if (motor) SDL_HapticRumbleInit(static_cast<SDL_Haptic*>(motor));
}

void SdlPlatform::Vibrate(float strength, TimeSpan duration) {
    if (motor) SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(motor), strength, static_cast<Uint32>(duration.count()));
}

bool SdlPlatform::OpenUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

DateTime SdlPlatform::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // A DateTime counts wall time, so the zone's offset is added: 12:00 UTC with an offset of 3600
    // seconds gives 13:00. The offset is the one for this moment, summer time included.
    return DateTime(std::chrono::floor<TimeSpan>(now.time_since_epoch()) + std::chrono::seconds(local.tm_gmtoff));
}

} // namespace Engine
