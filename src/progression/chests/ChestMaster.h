#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "progression/items/Item.h"

#include <array>

namespace Engine {
class Button;
class RectTransform;
} // namespace Engine

namespace Skyhaul {

class ChestMasterDropChance;
class ChestOpener;
class Inventory;
class ItemAssets;
class ParticleSpawner;

/// The second balance mode's vendor: sells chests for keys and breaks gear into coins. Its object stands on its stall's
/// pad, where the tutorial's line leads.
class ChestMaster : public Engine::Component {
public:
    static inline Engine::Event<> OnPlayerInteract; ///< Its panel was shown.

    static ChestMaster* Instance() { return instance; }

    void Initialise();
    void LoadEquipment(); ///< Once the hero exists.
    void PlayerInteract() { OnPlayerInteract.Raise(); }

    void ShowInventory();
    void CloseInventory();

    static int ChestCost(); ///< Keys. Chests are free until the tutorial has shown them.
    static bool CanAffordChest();
    /// Buys and opens a chest; false when it cannot be paid for.
    bool OnClickChestButton();

    // An item of at least the hero's level. An empty cloth slot is always filled first.
    Item GenerateRandom(const Inventory& gear, int level) const;
    Item GenerateRandom(const Inventory& gear, Rarity rarity, int level) const;
    Item GenerateRandomWithMinRarity(const Inventory& gear, Rarity minRarity, int level) const;
    /// The share of the chests bought now that give each rarity, from common to legendary.
    std::array<float, RarityCount> NextChestRarityShares() const;

    /// The item's price flies to the coin counter from that widget.
    void BreakItem(const Item& item, const Engine::RectTransform& rectTransform);

    void IncrementTotalChestOpenedStats();
    virtual void CustomEventTotalChestOpened(const std::string& totalChestsOpened);
    void SaveData() const;
    void LoadData();

    const Skyhaul::ItemAssets& ItemAssets() const { return *itemAssets; }
    Skyhaul::ChestOpener& ChestOpener() const { return *chestOpener; }
    Skyhaul::ChestMasterDropChance& ChestMasterDropChance() const;
    Inventory& GetInventory() const { return *inventory; }
    static int Level(); ///< The hero's.

private:
    void Describe(Engine::Fields& fields) override;

    std::optional<Item> FillEmptySlot(const Inventory& gear, Rarity rarity, int level) const;

    static inline Engine::Ref<ChestMaster> instance;

    Engine::Asset<Skyhaul::ItemAssets> itemAssets;
    Engine::Ref<Inventory> inventory;
    Engine::Ref<Skyhaul::ChestOpener> chestOpener;
    Engine::Ref<ParticleSpawner> moneyAttractor;
    Engine::Ref<Engine::Button> inventoryButton;
    Engine::Ref<Engine::Button> inventoryCloseButton;

    int _totalChestsOpened = 0;
};

} // namespace Skyhaul
