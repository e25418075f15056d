#pragma once

#include "engine/core/Random.h"
#include "playtest/Clock.h"
#include "playtest/bot/Errand.h"
#include "playtest/bot/Hands.h"

namespace Playtest {

/// Carries errands out: walks, rides and takes a stand, from which it steps aside when its shots would strike cover.
/// It does not dodge, so the balance does not ask for skill.
class Legs {
public:
    Legs(Hands& hands, const Clock& clock, std::uint64_t seed) : hands(hands), clock(clock), random(seed) {}

    void Follow(const Errand& errand);

private:
    void ChooseRide(const Errand& errand, float distance);
    void Stand(bool wantsPanel);
    void StepAside();

    Hands& hands;
    const Clock& clock;
    Engine::RandomSource random;
    double stepAsideUntil = 0.0;
    double nextRideChange = 0.0;
    bool stoodInVain = false; ///< On a pad that did not react at the last look.
};

} // namespace Playtest
