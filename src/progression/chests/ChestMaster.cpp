/*
 * Sells chests for keys, makes items on request and hands the price of broken gear to the coin
 * effect. Initialise runs first and LoadEquipment later, because the latter passes on item assets
 * prepared by the former and needs the hero. Item requests take one of two paths: an empty cloth
 * slot is filled first, otherwise ItemGenerator rolls the item. The drop chances come from the
 * ChestOpener, and the count of opened chests is saved and reported with each purchase.
 */
#include "progression/chests/ChestMaster.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioController.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/ExperienceSystem.h"
#include "monetisation/services/AnalyticsManager.h"
#include "progression/chests/ChestMasterDropChance.h"
#include "progression/chests/ChestOpener.h"
#include "progression/chests/ParticleSpawner.h"
#include "progression/inventory/Inventory.h"
#include "progression/items/ItemAssets.h"
#include "progression/items/ItemGenerator.h"
#include "progression/tutorial/Training.h"
#include "shell/save/SaveController.h"
#include "shell/startup/GameController.h"
#include "shell/startup/SoleInstance.h"
#include "shell/wallet/CurrenciesController.h"

namespace Skyhaul {
namespace {

constexpr std::string_view TotalOpenedKey = "Total.chest.opened";
constexpr int MostOpened = std::numeric_limits<int>::max();
constexpr int MostFlyingCoins = 15;

int ItemLevel(int wanted) {
    // The hero's level is a floor: a wanted level of 3 becomes 7 for a hero of level 7, while 9
    // stays 9.
    return std::max(wanted, ChestMaster::Level());
}

} // namespace

void ChestMaster::Describe(Engine::Fields& fields) {
    fields("itemAssets", itemAssets);
    fields("inventory", inventory);
    fields("chestOpener", chestOpener);
    fields("moneyAttractor", moneyAttractor);
    fields("inventoryButton", inventoryButton);
    fields("inventoryCloseButton", inventoryCloseButton);
}

void ChestMaster::Initialise() {
    // A second instance stops here, before it can touch the buttons or the saved count.
    if (!BecomeSoleInstance(instance, *this)) return;
    inventoryButton->Object().SetActive(GameController::SecondVersion());
    // Without the second version the button stays hidden and nothing below is prepared.
    if (!GameController::SecondVersion()) return;
    itemAssets->Initialise();
    moneyAttractor->Initialise();
    LoadData();
    inventoryButton->OnClick.Add(this, &ChestMaster::ShowInventory);
    inventoryCloseButton->OnClick.Add(this, &ChestMaster::CloseInventory);
}

void ChestMaster::LoadEquipment() {
    inventory->Initialise();
    // The inventory is set up in both versions, the opener only in the second, where Initialise
    // has prepared itemAssets.
    if (GameController::SecondVersion()) chestOpener->Initialise(*inventory, *this, itemAssets);
}

void ChestMaster::ShowInventory() {
    inventory->ShowInventoryPanel(true);
    Orvelle::AudioController::PlayClick();
}

void ChestMaster::CloseInventory() {
    inventory->ShowInventoryPanel(false);
    Orvelle::AudioController::PlayClick();
}

int ChestMaster::ChestCost() {
    return Training::Instance()->IsTrainingComplete(TrainingType::LOOT_BOX_OPENING) ? 1 : 0;
}

bool ChestMaster::CanAffordChest() {
    return CurrenciesController::Instance()->HasAmount(CurrencyType::Key, ChestCost());
}

bool ChestMaster::OnClickChestButton() {
    const bool success = CanAffordChest();
    if (success) {
        // Read once, so the keys taken and the test below agree even if opening the chest
        // completes the lesson and raises the cost from 0 to 1.
        const int cost = ChestCost();
        CurrenciesController::Instance()->Subtract(CurrencyType::Key, cost);
        chestOpener->GenerateItemWithAnimation();
        if (cost > 0) chestOpener->KeepUntilSettled(); // The lesson's free chests need not be.
        IncrementTotalChestOpenedStats();
    }
    Orvelle::AudioController::PlayClick();
    return success;
}

Item ChestMaster::GenerateRandom(const Inventory& gear, int level) const {
    return GenerateRandomWithMinRarity(gear, Rarity::White, level);
}

Item ChestMaster::GenerateRandom(const Inventory& gear, Rarity rarity, int level) const {
    // A forced rarity also applies to the item that fills an empty slot.
    if (const auto item = FillEmptySlot(gear, rarity, level)) return *item;
    return ItemGenerator::GenerateItemRarityRandom(ItemLevel(level), rarity, *itemAssets);
}

Item ChestMaster::GenerateRandomWithMinRarity(const Inventory& gear, Rarity minRarity, int level) const {
    if (const auto item = FillEmptySlot(gear, Rarity::White, level)) return *item;
    return ItemGenerator::GenerateRandomItemWithMinRarity(ItemLevel(level), minRarity,
                                                          ChestMasterDropChance().ProbabilitySettings(), *itemAssets);
}

std::array<float, RarityCount> ChestMaster::NextChestRarityShares() const {
    constexpr std::array Lowest{Rarity::White};
    const Skyhaul::ItemProbabilitySettings& chances = ChestMasterDropChance().ProbabilitySettings();
    // Follows GenerateRandomWithMinRarity: while a cloth slot is empty the next item is White for
    // certain, so White is the only rarity allowed here.
    if (inventory->FindLevelZeroItemTypeInClothInventory()) return ItemGenerator::RarityShares(chances, Lowest);
    // ItemLevel(0) comes down to the hero's level.
    return ItemGenerator::RarityShares(chances, ItemGenerator::GetAllowedRaritiesByLevel(ItemLevel(0)));
}

std::optional<Item> ChestMaster::FillEmptySlot(const Inventory& gear, Rarity rarity, int level) const {
    // A cloth slot at level zero counts as empty; nullopt tells the callers to let ItemGenerator
    // choose the item type instead.
    const std::optional<ItemType> slot = gear.FindLevelZeroItemTypeInClothInventory();
    if (!slot) return std::nullopt;
    return ItemGenerator::GenerateItemTypeWithRarity(ItemLevel(level), *itemAssets, *slot, rarity);
}

void ChestMaster::BreakItem(const Item& item, const Engine::RectTransform& rectTransform) {
    if (item.Stats.Price > 0) moneyAttractor->SpawnItems(item.Stats.Price, rectTransform, MostFlyingCoins);
}

void ChestMaster::IncrementTotalChestOpenedStats() {
    // Stops at the largest int instead of overflowing; from then on the event still goes out with
    // the same total.
    if (_totalChestsOpened < MostOpened) ++_totalChestsOpened;
    SaveData();
    CustomEventTotalChestOpened(std::to_string(_totalChestsOpened));
}

void ChestMaster::CustomEventTotalChestOpened(const std::string& totalChestsOpened) {
    BrevantaAnalytics::AnalyticsManager::CustomEvent("chest_opened", {{"total", totalChestsOpened}});
}

void ChestMaster::SaveData() const {
    SaveController::Instance()->SaveData(TotalOpenedKey, _totalChestsOpened);
}

void ChestMaster::LoadData() {
    _totalChestsOpened = SaveController::Instance()->Settings().Load(TotalOpenedKey, 0, 0, MostOpened);
}

ChestMasterDropChance& ChestMaster::ChestMasterDropChance() const {
    return chestOpener->GetMasterDropChance();
}

// Needs CharacterBehaviour's instance, so item generation has to wait until the hero exists.
int ChestMaster::Level() {
    return CharacterBehaviour::Instance()->Experience().CurrentLevel();
}

} // namespace Skyhaul
