#pragma once

#include "engine/platform/SilentPlatform.h"

namespace Playtest {

/// The time played, which goes on over restarts and adverts.
class Clock {
public:
    void Tick() { ++frames; }
    double Seconds() const { return static_cast<double>(frames) / FrameRate; }
    /// True for one frame in each period.
    bool Every(double seconds) const { return frames % std::llround(seconds * FrameRate) == 0; }

private:
    static constexpr int FrameRate = Engine::SilentPlatform::FrameRate;

    long long frames = 0;
};

} // namespace Playtest
