#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Playtest {

extern const char* const Usage;

struct Goal {
    enum class Kind { Tutorial, Worlds, Minutes };

    Kind kind = Kind::Tutorial;
    int count = 0; ///< Of worlds or minutes.
};

/// What the command line asks for.
struct Options {
    /// Throws std::invalid_argument for what it cannot read.
    static Options Parse(std::span<const std::string> words);

    bool secondVersion = false;
    std::uint64_t seed = 0;
    Goal goal;
    bool monkey = false;
    bool buying = true;   ///< After the tutorial, whose purchases are always made.
    int restartEvery = 0; ///< Seconds of game time; 0 for never.

    // Each is empty, or ends in a separator.
    std::string dataFolder;
    std::string shotsFolder;
};

} // namespace Playtest
