#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "progression/items/Item.h"
#include "shell/save/ISaveable.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Skyhaul {

class InventoryCell;
class ItemAssets;
class TotalGearInformationPanel;

/// The gear worn in the second balance mode, and the panel that shows it. It gives the hero his power, armour, weapon
/// and looks.
class Inventory final : public Engine::Component, public ISaveable {
public:
    static constexpr int WeaponSlotsCount = 2; ///< Melee, then ranged.

    void Initialise(); ///< Once the hero exists.

    /// After a weapon, the stronger of the two is the one in hand.
    void EquipItem(const Item& item);
    const Item& GetItem(ItemType type) const { return GetItemInInventory(type); }
    const Item& GetItemInInventory(ItemType type) const; ///< Throws for a type that no cell holds.
    const Item& GetWeapon(int slot) const;
    /// The first empty cloth slot, from head to boots.
    std::optional<ItemType> FindLevelZeroItemTypeInClothInventory() const;

    void SwitchWeapon();
    int GetNextWeaponIndex() const { return (_currentWeapon + 1) % WeaponSlotsCount; }
    void SetInventoryCellWeapon(int weaponNumber) { _currentWeapon = weaponNumber; }
    /// Makes the weaker weapon the current one.
    const Item& GetWeakWeapon(float obtainedPower);

    const ItemStats& TotalStatsWithWeapon() const { return _totalStatsWithWeapon; }
    const AdditionalAttributes& TotalAttributesWithWeapon() const { return _totalAttributesWithWeapon; }
    AdditionalAttributes CalculateTotalAttributesWithWeapon(int weaponSlot) const;

    void ShowInventoryPanel(bool value);

    void SaveData() override;
    void LoadData() override;

private:
    void Describe(Engine::Fields& fields) override;

    std::array<InventoryCell*, ItemTypeCount> Cells() const;
    InventoryCell* FindCell(ItemType type) const;
    float WeaponPower(int slot) const { return GetWeapon(slot).Stats.TotalCombatPower; }

    void LoadInventory();
    void CalculateTotalStats();
    void UpdateArmor() const;
    void UpdateWeapon(const Item& weapon);
    void UpdateSkin(const Item& item) const;
    void UpdateMesh(const Item& item) const;
    void UpdateLevelText();
    void CheckAvailableSecondWeapon();

    Engine::Asset<ItemAssets> _itemAssets;
    Engine::Ref<TotalGearInformationPanel> _informationPanel;
    std::array<Engine::Ref<InventoryCell>, ClothTypeCount> _inventoryClothCells; ///< Head, torso, legs, gloves, boots.
    std::array<Engine::Ref<InventoryCell>, WeaponSlotsCount> _inventoryWeaponCells; ///< Melee, then ranged.
    Engine::Ref<Engine::Button> switchWeaponButton;
    Engine::Ref<Engine::Image> switchWeaponImage;
    Engine::Ref<Engine::Text> levelPlayerTMP;

    int _currentWeapon = 0; ///< Not saved: every start is with the melee weapon.
    ItemStats _totalStatsCloth;
    ItemStats _totalStatsWithWeapon;
    AdditionalAttributes _totalAttributesCloth;
    AdditionalAttributes _totalAttributesWithWeapon;
    bool secondWeaponAvailable = false;
};

} // namespace Skyhaul
