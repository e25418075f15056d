#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class AudioDevice;
class Graphics;
class Platform;

/// One run of the engine, from an empty scene to its tear-down. There is one at a time.
class Runtime {
public:
    /// Everything that comes from outside. What it points at outlives the run; null stands for the silent form.
    struct Setup {
        std::string contentFolder;
        std::uint64_t seed = 0;
        Platform* platform = nullptr;
        AudioDevice* audio = nullptr;
        std::unique_ptr<Graphics> (*makeGraphics)() = nullptr;
        bool repeatable = true; ///< Work on other threads takes a fixed number of frames, even if one must wait for it.
    };

    explicit Runtime(const Setup& setup);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Waits until a frame is due, takes the platform's events, runs the frame and shows it. False when the player has
    /// quit, which the scene has by then been told as a loss of focus.
    bool RunFrame();

    /// Runs one frame that took `seconds` of real time.
    void Step(float seconds);
};

} // namespace Engine
