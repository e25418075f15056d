#pragma once

#include "playtest/Options.h"
#include "playtest/bot/Legs.h"
#include "playtest/bot/Planner.h"
#include "playtest/bot/Shopper.h"

namespace Playtest {

/// Plays as a sensible person would, at a person's pace and without adverts.
class Player {
public:
    Player(Testing::GameStage& game, const Clock& clock, const Options& options);

    void Act(); ///< Before each frame.
    /// Lets go of everything, as before a restart or when another takes over.
    void TakeHandsOff();
    bool IsWaiting() const { return waiting; } ///< There is nothing worth doing.

private:
    void UsePanel();
    void Roam();
    /// Whatever covers the world and takes the taps: an advert, the inventory or the top panel.
    static std::optional<int> Cover();

    const Clock& clock;
    Hands hands;
    ShoppingList shopping;
    Shopper shopper{hands, shopping};
    Planner planner{shopping, clock};
    Legs legs;
    double nextTap = 0.0;
    std::optional<int> cover; ///< As last seen.
    bool waiting = false;
};

} // namespace Playtest
