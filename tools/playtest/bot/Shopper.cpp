/*
 * Each call of TapNext() looks at the screen afresh and makes at most one successful tap, so a
 * purchase of several steps needs no memory of how far it got. Whatever lies on top is dealt with
 * first: an advert, then the button pointed at, the inventory and at last the top panel. Panels
 * without a fixed answer go to Trade(), which asks the shopping list and leaves when nothing can
 * be tapped.
 */
#include "playtest/bot/Shopper.h"

#include "engine/ui/Button.h"
#include "game_support/GameStage.h"
#include "playtest/Sight.h"
#include "progression/chests/ChestMaster.h"
#include "progression/chests/ChestOpener.h"
#include "progression/inventory/Inventory.h"
#include "progression/panels/EntryPicker.h"
#include "shell/startup/GameController.h"

#include <algorithm>

namespace Playtest {
namespace {

using namespace Skyhaul;

Inventory& Gear() {
    return ChestMaster::Instance()->GetInventory();
}

bool FoundBetterGear() {
    const Item& found = ChestMaster::Instance()->ChestOpener().LastGeneratedItem();
    const Item& worn = Gear().GetItem(found.Type);
    // A worn level of 0 gives way to whatever was found, and equal power does not count as better.
    return worn.Level == 0 || found.Stats.TotalCombatPower > worn.Stats.TotalCombatPower;
}

} // namespace

bool Shopper::InventoryIsOpen() {
    return Gear().Object().IsActiveInHierarchy();
}

bool Shopper::TapNext() {
    if (Sight::AdvertIsShowing()) return Tap("HouseAdvert/Close");
    if (hands.Tap(Sight::PointedButton())) return true;
    if (InventoryIsOpen() && Tap("InventoryPanel/CloseButton")) return true;
    const auto panel = Sight::TopPanel();
    if (!panel) return false;

    switch (*panel) {
    case PopupsName::SETTINGS: return Tap("SettingsPanel/CloseButton");
    case PopupsName::RATE_US: return Tap("LoveItButton");
    case PopupsName::ARE_YOU_SURE: return Tap("YesButton");
    case PopupsName::CURRENTGEAR: return Tap(FoundBetterGear() ? "EquipButton" : "DropButton");
    default: return Trade(*panel);
    }
}

void Shopper::TakeUpBetterWeapon() {
    if (!GameController::SecondVersion()) return;
    const auto power = [](int slot) { return Gear().GetWeapon(slot).Stats.TotalCombatPower; };
    const int other = Gear().GetNextWeaponIndex();
    // The slots are 0 and 1, so 1 - other is the weapon in hand.
    if (power(other) > power(1 - other)) Tap("SwitchWeaponButton");
}

bool Shopper::Tap(std::string_view path) {
    return hands.Tap(Sight::FindButton(path));
}

bool Shopper::Trade(PopupsName panel) {
    if (Tap("ExchangeButton") || Tap("HelpButton")) return true;
    if (const auto offer = list.NextIn(panel); offer && Buy(*offer)) return true;
    return std::ranges::any_of(Sight::ReachableButtons(), [this](const Engine::Button* button) {
        return button->Object().Name() == "CloseButton" && hands.Tap(button);
    });
}

// Gets one tap closer to the purchase: opens the picker, selects the entry, then buys. While the
// picker shows the right entry but no such button can be tapped, it turns to the upgrades tab,
// where the next call finds no picker and tries the button again.
bool Shopper::Buy(const Offer& offer) {
    if (!offer.entry) return Tap(offer.button);
    const EntryPicker* const picker = Engine::Scene::Find<EntryPicker>();
    if (!picker) return Tap(offer.button) || Tap("PickerTab");
    if (picker->SelectedIndex() != *offer.entry) return hands.Tap(&picker->EntryButton(*offer.entry));
    return Tap(offer.button) || Tap("UpgradesTab");
}

} // namespace Playtest
