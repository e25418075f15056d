#pragma once

#include "game_support/GameStage.h"
#include "playtest/Options.h"
#include "playtest/bot/Monkey.h"
#include "playtest/run/Histogram.h"
#include "playtest/run/Journal.h"
#include "playtest/run/Photographer.h"
#include "playtest/run/StateHash.h"
#include "playtest/run/Watchdog.h"
#include "support/LoopbackServer.h"

namespace Playtest {

/// One playtest: the game, a bot at its screen, and those who look on.
class Run {
public:
    explicit Run(const Options& options);

    /// Plays to the goal or the first failure, prints the report, and says whether the goal was reached.
    bool Play();

private:
    bool GoalIsReached() const;
    void CheckDeadlines() const;
    void PlayFrame();
    void Restart();
    void PrintReport(bool reached) const;

    const Options options;
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    Testing::LoopbackServer probeServer; ///< Keeps the adverts' connectivity probe on this machine.
    Testing::GameStage game;
    Clock clock;

    Player player{game, clock, options};
    std::optional<Monkey> monkey;

    Watchdog watchdog{game.log, clock};
    Journal journal{clock};
    std::optional<Photographer> photographer;
    Histogram frameMicroseconds;
    Histogram frameAllocations;
    StateHash hash;
    int restarts = 0;
};

} // namespace Playtest
