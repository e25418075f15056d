/*
 * Offers() gathers what all the stalls sell at present and sorts it by felt price, which is the
 * price times a reluctance set per kind of goods. The public questions rebuild that list each
 * time, so they follow coins, levels and selections without any state to refresh. Next() and
 * HaulPaysForNext() look only at the front of the list, while NextIn() accepts a near rival sold
 * in the open panel. Offers merely point at their stalls, so they must not outlive the world they
 * came from.
 */
#include "playtest/bot/ShoppingList.h"

#include "gameplay/character/MoneyInventory.h"
#include "gameplay/zones/HostageZone.h"
#include "gameplay/zones/ZoneManager.h"
#include "playtest/Sight.h"
#include "progression/chests/ChestMaster.h"
#include "progression/chests/ChestMasterDropChance.h"
#include "progression/inventory/Inventory.h"
#include "progression/vendors/Armory.h"
#include "progression/vendors/Garage.h"
#include "progression/vendors/Market.h"
#include "progression/vendors/PetShop.h"
#include "progression/vendors/points/InteractArmory.h"
#include "progression/vendors/points/InteractChestMaster.h"
#include "progression/vendors/points/InteractGarage.h"
#include "progression/vendors/points/InteractMarket.h"
#include "progression/vendors/points/InteractPetShop.h"
#include "shell/startup/GameController.h"

namespace Playtest {
namespace {

using namespace Skyhaul;

// With the best offer feeling like 100 coins, others are taken up to 140.
constexpr float NearlyAsGood = 1.4f;

void AddStep(std::vector<Offer>& offers, const VendorPoint& stall, std::string_view button, const Ladder& ladder,
             int level, float reluctance, std::optional<int> entry = std::nullopt) {
    // A ladder at its top has no next price to ask for, so it adds nothing.
    if (!ladder.IsAtTop(level)) offers.push_back({&stall, button, ladder.GetUpgradePrice(level), reluctance, entry});
}

/// Dearer entries are better ones.
void AddBetterEntries(std::vector<Offer>& offers, const VendorPoint& stall, const CatalogueVendor& vendor,
                      float reluctance) {
    for (int index = 0; index < vendor.EntryCount(); ++index) {
        const CatalogueEntry& entry = vendor.Entry(index);
        // The comparison is strict, which also keeps the current selection itself off the list. An
        // entry with Unlock() set is listed at 0 and so sorts to the front.
        if (entry.Price() > vendor.Entry(vendor.Selection()).Price())
            offers.push_back({&stall, "SelectButton", entry.Unlock() ? 0 : entry.Price(), reluctance, index});
    }
}

// The last number is the reluctance. A weapon at 200 coins feels like 100 and is preferred to
// boots at 100, which feel like 110.
void AddArmory(std::vector<Offer>& offers, const VendorPoint& stall) {
    const Armory& armory = *Armory::Instance();
    AddStep(offers, stall, "WeaponRow/BuyButton", armory.WeaponUpgrades(), armory.CurrentWeaponLevel(), 0.5f);
    AddStep(offers, stall, "HeaddressRow/BuyButton", armory.HeaddressUpgrades(), armory.CurrentHeaddressLevel(), 1.0f);
    AddStep(offers, stall, "TorsoRow/BuyButton", armory.TorsoUpgrades(), armory.CurrentTorsoLevel(), 0.9f);
    AddStep(offers, stall, "BootsRow/BuyButton", armory.BootsUpgrades(), armory.CurrentBootsLevel(), 1.1f);
}

/// Chests roll gear at the hero's level, so a key buys something worth having while he wears a piece below it.
bool HasOutgrownGear() {
    const Inventory& gear = ChestMaster::Instance()->GetInventory();
    for (int type = 0; type < ItemTypeCount; ++type) {
        // One piece below the level is enough.
        if (gear.GetItem(static_cast<ItemType>(type)).Level < ChestMaster::Level()) return true;
    }
    return false;
}

void AddChestMaster(std::vector<Offer>& offers, const VendorPoint& stall) {
    // This offer costs keys, so its price in coins stays 0 and it comes before whatever costs
    // coins. The keys must therefore be checked here, as later checks compare coins only.
    if (Sight::Keys() >= ChestMaster::ChestCost() && HasOutgrownGear()) offers.push_back({&stall, "ChestButton"});
    const ChestMasterDropChance& chance = ChestMaster::Instance()->ChestMasterDropChance();
    if (chance.Interactable())
        offers.push_back({&stall, "UpgradeButton", chance.Price(), 1.5f});
    else
        offers.push_back({&stall, "PayButton", chance.CostInstantUpgrade(), 4.0f});
}

void AddPetShop(std::vector<Offer>& offers, const VendorPoint& stall) {
    const PetShop& shop = *PetShop::Instance();
    const Pet& pet = shop.Entry(shop.Selection());
    AddBetterEntries(offers, stall, shop, 0.5f);
    // The steps carry the selected pet's index, so that the buyer views that pet before he taps a
    // row that belongs to it.
    AddStep(offers, stall, "DamageRow/BuyButton", pet.DamageUpgrades(), pet.DamageUpgradeLevel(), 1.2f,
            shop.Selection());
    AddStep(offers, stall, "AttackSpeedRow/BuyButton", pet.AttackSpeedUpgrades(), pet.AttackSpeedUpgradeLevel(), 1.4f,
            shop.Selection());
}

void AddGarage(std::vector<Offer>& offers, const VendorPoint& stall) {
    const Garage& garage = *Garage::Instance();
    AddBetterEntries(offers, stall, garage, 0.6f);
    const Transport& ridden = garage.GetCurrentTransport();
    AddStep(offers, stall, "SpeedRow/BuyButton", ridden.SpeedUpgrades(), ridden.UpgradeLevel(), 1.8f,
            garage.Selection());
}

} // namespace

bool ShoppingList::IsBuying() const {
    return buying && Sight::TutorialIsDone();
}

std::vector<Offer> ShoppingList::Offers() const {
    std::vector<Offer> offers;
    // Without a world there are no stalls to point at, and callers take the empty list as nothing
    // to buy.
    if (!IsBuying() || !Sight::World()) return offers;
    const ZoneManager& world = *Sight::World();
    const Market& market = *Market::Instance();
    AddStep(offers, world.GetMarketInteract(), "CapacityRow/BuyButton", market.MoneyCapacityUpgrades(),
            market.CurrentCapacityLevel(), 0.7f);
    if (GameController::SecondVersion())
        AddChestMaster(offers, world.GetChestMasterInteract());
    else
        AddArmory(offers, world.GetArmoryInteract());
    AddPetShop(offers, world.GetPetShopInteract());
    AddGarage(offers, world.GetGarageInteract());
    // Stable, so offers that feel equal keep the order in which they were added and the choice
    // does not waver between calls.
    std::ranges::stable_sort(offers, {}, &Offer::FeltPrice);
    return offers;
}

std::optional<Offer> ShoppingList::Next() const {
    const auto offers = Offers();
    // An unaffordable favourite is not passed over for the second best; nothing is bought until
    // the coins suffice. The test uses the real price, since reluctance only ranks.
    if (offers.empty() || offers.front().price > Sight::Coins()) return std::nullopt;
    return offers.front();
}

// The measure is the best offer of all stalls, not just of this panel. If it feels like 100 and is
// sold elsewhere, an affordable one here at 130 is bought and one at 150 is left.
std::optional<Offer> ShoppingList::NextIn(PopupsName panel) const {
    const auto offers = Offers();
    for (const Offer& offer : offers) {
        // The list is sorted, so all that follow feel at least as dear. An offer that is merely
        // too expensive is skipped instead, as a later one may still be within reach.
        if (offer.FeltPrice() > offers.front().FeltPrice() * NearlyAsGood) break;
        if (offer.stall->PopupName() == panel && offer.price <= Sight::Coins()) return offer;
    }
    return std::nullopt;
}

bool ShoppingList::HaulPaysForNext() const {
    const auto offers = Offers();
    if (offers.empty()) return false;
    const int price = offers.front().price;
    // At a price of 500 with 300 coins, a haul worth 250 makes this true. With 500 coins in hand
    // it is false, because the haul is not needed.
    return price > Sight::Coins() && price <= Sight::Coins() + Market::CoinsFor(Sight::Tower().CurrentMoneySlots());
}

/// Where keys buy gear they are too precious for that.
bool ShoppingList::WantsToFree(const HostageZone& camp) const {
    return IsBuying() && !GameController::SecondVersion() && camp.Status() == HostageZone::HostageStatus::Captive &&
           Sight::Keys() >= camp.HelpKeysPrice();
}

} // namespace Playtest
