#pragma once

#include "playtest/bot/Hands.h"
#include "playtest/bot/ShoppingList.h"

namespace Playtest {

/// Works the panels: does what the tutorial's hand shows, or else buys what is on the list, and leaves.
class Shopper {
public:
    Shopper(Hands& hands, const ShoppingList& list) : hands(hands), list(list) {}

    static bool InventoryIsOpen();

    /// False when there is nothing to tap yet.
    bool TapNext();
    /// Each start of the game puts the melee weapon in hand, however good the other is.
    void TakeUpBetterWeapon();

private:
    bool Tap(std::string_view path);
    bool Trade(Skyhaul::PopupsName panel);
    bool Buy(const Offer& offer);

    Hands& hands;
    const ShoppingList& list;
};

} // namespace Playtest
