#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "progression/chests/CheatRarity.h"
#include "progression/items/Item.h"

namespace Skyhaul {

class ChestMaster;
class ChestMasterDropChance;
class CurrentGearUI;
class IPopup;
class Inventory;
class ItemAssets;
class LootBoxAnimation;

/// Runs one opening: the roll, the chest's animation, the comparison, and then equipping or breaking the item.
class ChestOpener final : public Engine::Component {
public:
    void Initialise(Inventory& inventory, ChestMaster& chestMaster, Engine::Asset<ItemAssets> itemAssets);

    void GenerateItemWithAnimation();
    /// Stores the item until it is equipped or broken, so that a paid chest is never lost to the game closing.
    void KeepUntilSettled();
    bool HasUnsettledItem() const { return unsettled; }
    /// Opens the chest of the unsettled item again.
    void ReopenUnsettled();
    void CreateCurrentGearPopup();
    void HideLootBox();
    void SetCheatRarity(CheatRarity rarity) { _cheatRarity = rarity; }

    void OnClickEquipButton();
    void ShowEquipWarning(); ///< Asks first when the new item is the weaker.
    void Equip();            ///< Breaks the item worn until now.
    /// Equips with no popup, and nothing is broken.
    void EquipForce(const Item& item);

    void OnClickDropButton();
    void ShowBreakConfirmation(); ///< Asks first when the new item is the stronger.
    void Drop();

    Skyhaul::CurrentGearUI* CurrentGearUI() const { return _currentGearUI; } ///< Null unless it is open.
    Skyhaul::LootBoxAnimation& LootBoxAnimation() const { return *_lootBoxAnimation; }
    ChestMasterDropChance& GetMasterDropChance() const { return *_chestMasterDropChance; }
    const Item& LastGeneratedItem() const { return _lastGeneratedItem; }

private:
    void Describe(Engine::Fields& fields) override;

    void OnLootBoxAnimationOnEnded() { CreateCurrentGearPopup(); }
    void FillComparison(IPopup& popup);
    void OnComparisonClosed(IPopup& popup);
    const Item& WornItem() const;
    void LoadUnsettled();
    void Settle();

    Engine::Ref<ChestMasterDropChance> _chestMasterDropChance;
    Engine::Ref<Skyhaul::LootBoxAnimation> _lootBoxAnimation;

    Engine::Asset<ItemAssets> _itemAssets;
    Engine::Ref<ChestMaster> _chestMaster;
    Engine::Ref<Inventory> _inventory;
    Engine::Ref<Skyhaul::CurrentGearUI> _currentGearUI;
    CheatRarity _cheatRarity = CheatRarity::Default;
    Item _lastGeneratedItem;
    bool unsettled = false; ///< The item is paid for and stored, and waits to be equipped or broken.
};

} // namespace Skyhaul
