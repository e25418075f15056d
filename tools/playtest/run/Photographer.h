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
    /// The most draw calls and the most triangles of any frame drawn.
    const Engine::FrameStatistics& Dearest() const { return dearest; }
    /// What the pictures call the frame with the most draw calls.
    const std::string& DearestSubject() const { return dearestSubject; }

private:
    void NoteCost();

    Testing::Stage& stage;
    const Clock& clock;
    std::string folder;
    std::set<std::string> taken;
    std::string subject;
    double subjectSince = 0.0;
    Engine::FrameStatistics dearest;
    std::string dearestSubject;
};

} // namespace Playtest
