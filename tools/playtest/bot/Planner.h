#pragma once

#include "playtest/Clock.h"
#include "playtest/bot/Errand.h"
#include "playtest/bot/ShoppingList.h"

#include <optional>

namespace Playtest {

/// Decides where to go: follows the guide, presses on while that goes well, hauls money home once it buys something
/// or the tower is full, and after a defeat earns some upgrades in the easier zones before it tries again.
class Planner {
public:
    Planner(const ShoppingList& shopping, const Clock& clock) : shopping(shopping), clock(clock) {}

    /// Takes note of wounds and defeats, also while the hero lies dead.
    void Observe();
    Errand Next();

private:
    struct Defeat {
        int world = 0;
        int zone = 0;
        float strength = 0.0f;
        double time = 0.0;
    };

    int DeepestDared() const;
    std::optional<Errand> AtHome() const;
    std::optional<Errand> InZone(int number) const;
    Errand ToNextZone();

    const ShoppingList& shopping;
    const Clock& clock;
    std::optional<Defeat> defeat;
    int destination = 0; ///< The zone to work in. Others are passed through, fighting only what stands there.
    bool retreating = false;
};

} // namespace Playtest
