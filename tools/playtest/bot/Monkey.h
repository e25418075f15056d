#pragma once

#include "engine/core/Random.h"
#include "playtest/bot/Player.h"

#include <array>

namespace Playtest {

/// Takes over from the player now and then for a fit of random touches, lost focus and misbehaving adverts.
class Monkey {
public:
    Monkey(Testing::GameStage& game, Player& player, const Clock& clock, std::uint64_t seed);

    void Act(); ///< Before each frame.
    void TakeHandsOff();

private:
    static constexpr int FirstFinger = 2; ///< The player has those before it.

    bool Chance(float share) { return random.Value() < share; }
    void BeginFit();
    void MoveFinger(int index);
    Engine::Vec2 ChooseSpot();
    void SetFocus(bool value);

    Testing::GameStage& game;
    Player& player;
    const Clock& clock;
    Engine::RandomSource random;
    std::array<std::optional<Engine::Vec2>, 3> fingers; ///< Where each is down.
    double fitEnds = 0.0;
    double nextFit = 0.0;
    bool inFit = false;
    bool playerGoesOn = false; ///< In this fit both touch the screen.
    bool sitsStill = false;    ///< In this fit nobody does, so adverts run out and drops are taken.
    bool hasFocus = true;
};

} // namespace Playtest
