#pragma once

#include "playtest/Clock.h"
#include "support/Stage.h"

#include <set>

namespace Playtest {

/// Saves a picture of each new panel, zone, boss phase and world, and draws frames in between to learn their cost.
class Photographer {
public:
    Photographer(Testing::Stage& stage, const Clock& clock, std::string folder);

    void Update(); ///< After each frame.
    const Engine::FrameStatistics& Dearest() const { return dearest; }

private:
    void NoteCost();

    Testing::Stage& stage;
    const Clock& clock;
    std::string folder;
    std::set<std::string> taken;
    std::string subject;
    double subjectSince = 0.0;
    Engine::FrameStatistics dearest;
};

} // namespace Playtest
