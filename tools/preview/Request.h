#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Preview {

extern const char* const Usage;

/// A model or a template to show.
struct Subject {
    std::string asset;
    std::string clip; ///< Empty, or the asset name of the clip that it plays.
    Engine::Vec3 position = Engine::Zero;
    float yaw = 0.0f;
};

/// The command line.
struct Request {
    enum class Kind { Sheet, Play };

    /// Throws `std::invalid_argument`.
    static Request Parse(std::span<const std::string> words);

    Kind kind = Kind::Sheet;
    std::string output;
    std::vector<Subject> subjects;
    Engine::IVec2 size{0}; ///< Of one picture, in pixels.
    float pitch = 0.0f;
    float yaw = 0.0f;
    Engine::Vec3 target = Engine::Zero;
    float distance = 40.0f;
    int frames = 1;
    std::optional<float> seconds;
    int timedFrames = 0;
};

} // namespace Preview
