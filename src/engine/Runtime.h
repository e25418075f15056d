#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// One run of the engine, from an empty scene to its tear-down. There is one at a time.
class Runtime {
public:
    /// Everything that comes from outside.
    struct Setup {
        std::string contentFolder;
        std::uint64_t seed = 0;
    };

    explicit Runtime(const Setup& setup);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Runs one frame that took `seconds` of real time.
    void Step(float seconds);
};

} // namespace Engine
