#pragma once

#include "playtest/Clock.h"

#include <string>
#include <vector>

namespace Playtest {

/// Prints the milestones of a run as they come, and after each world how it felt to play.
class Journal {
public:
    explicit Journal(const Clock& clock) : clock(clock) {}

    void Update(bool playerIsWaiting); ///< After each frame.
    void Note(const std::string& line) const;

    int Deaths() const { return deaths; }
    const std::vector<std::size_t>& SceneObjects() const { return sceneObjects; } ///< At the start of each world.

private:
    struct Pace {
        double start = 0.0; ///< Seconds, like the other times.
        double waited = 0.0;
        double longestLull = 0.0; ///< Without a purchase.
        int purchases = 0;
        int closeCalls = 0;
        int deaths = 0;
    };

    void FollowWorld();
    void FollowProgress();
    void FollowHealth();
    void FollowPurchases();

    const Clock& clock;
    std::vector<std::size_t> sceneObjects;
    Pace pace; ///< Of this world.
    double lastPurchase = 0.0;
    int deaths = 0;

    // As last seen.
    int world = -1;
    int frontier = 0;
    int tutorial = 0;
    int wealth = 0;
    bool wasDead = false;
    bool wasLow = false;
};

} // namespace Playtest
