/*
 * Keeps one item in each cell and derives the hero's power, armour, weapon and looks from them.
 * Each change goes the same way: a cell or the current weapon's index is altered, then
 * CalculateTotalStats rebuilds the totals and passes them to the hero and the panel. Cloth totals
 * are held apart from those with a weapon, so either weapon can be added to them. Cells are found
 * by the type of the item inside, so even an empty item must carry its slot's type.
 */
#include "progression/inventory/Inventory.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioController.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/ExperienceSystem.h"
#include "progression/inventory/InventoryCell.h"
#include "progression/items/ItemAssets.h"
#include "progression/panels/gear/TotalGearInformationPanel.h"
#include "shell/save/SaveController.h"
#include "shell/startup/GameController.h"

#include <stdexcept>

namespace Skyhaul {
namespace {

constexpr int MeleeSlot = 0;
constexpr int RangedSlot = 1;

CharacterBehaviour& Hero() {
    return *CharacterBehaviour::Instance();
}

std::optional<Item> StoredItem(ItemType type) {
    const std::string_view key = Engine::NameOf(type);
    const std::string json = SaveController::Instance()->LoadData(key, std::string());
    if (json.empty()) return std::nullopt;
    // An item of another type is refused, because it would make its cell answer for the wrong slot
    // and leave its own type without one.
    if (const auto item = Item::FromJson(json); item && item->Type == type) return item;
    Engine::Log::Warning("The item stored under \"{}\" is not sound: the slot keeps its default.", key);
    return std::nullopt;
}

} // namespace

void Inventory::Describe(Engine::Fields& fields) {
    fields("_itemAssets", _itemAssets);
    fields("_informationPanel", _informationPanel);
    fields("_head", _inventoryClothCells[0]);
    fields("_torso", _inventoryClothCells[1]);
    fields("_legs", _inventoryClothCells[2]);
    fields("_gloves", _inventoryClothCells[3]);
    fields("_boots", _inventoryClothCells[4]);
    fields("_melee", _inventoryWeaponCells[MeleeSlot]);
    fields("_ranged", _inventoryWeaponCells[RangedSlot]);
    fields("switchWeaponButton", switchWeaponButton);
    fields("switchWeaponImage", switchWeaponImage);
    fields("levelPlayerTMP", levelPlayerTMP);
}

void Inventory::Initialise() {
    // Outside the second mode nothing is loaded or registered for saving; only the button is
    // hidden.
    if (!GameController::SecondVersion()) return switchWeaponButton->Object().SetActive(false);
    LoadInventory();
    CheckAvailableSecondWeapon();
    switchWeaponButton->OnClick.Add(this, &Inventory::SwitchWeapon);
    SaveController::Instance()->RegisterSaveable(*this);
}

void Inventory::LoadInventory() {
    LoadData();
    for (InventoryCell* cell : Cells()) {
        // LoadData has already put the items in the cells. This pass only brings the hero's meshes
        // and the icons into line with them.
        UpdateSkin(cell->item);
        cell->Set(cell->item, *_itemAssets);
    }
    CalculateTotalStats();
    UpdateArmor();
}

void Inventory::EquipItem(const Item& item) {
    if (InventoryCell* cell = FindCell(item.Type)) cell->Set(item, *_itemAssets);
    UpdateSkin(item);
    // The cell is set before this, as the powers are read from the cells. On equal power the melee
    // weapon wins, and cloth leaves the choice alone.
    if (IsWeapon(item.Type)) _currentWeapon = WeaponPower(RangedSlot) > WeaponPower(MeleeSlot) ? RangedSlot : MeleeSlot;
    CalculateTotalStats();
    UpdateArmor();
    CheckAvailableSecondWeapon();
    SaveData();
}

// The reference points into the cell, so its contents change when that slot is next equipped.
const Item& Inventory::GetItemInInventory(ItemType type) const {
    if (const InventoryCell* cell = FindCell(type)) return cell->item;
    Engine::Log::Error("Inventory.GetItem.type {} - ArgumentOutOfRangeException", SpellType(type));
    throw std::out_of_range("type");
}

const Item& Inventory::GetWeapon(int slot) const {
    // Any slot number is accepted: zero and below give melee, anything above gives ranged.
    return _inventoryWeaponCells[slot <= MeleeSlot ? MeleeSlot : RangedSlot]->item;
}

std::optional<ItemType> Inventory::FindLevelZeroItemTypeInClothInventory() const {
    for (const InventoryCell* cell : _inventoryClothCells) {
        if (cell->item.IsEmpty()) return cell->item.Type;
    }
    return std::nullopt;
}

void Inventory::SwitchWeapon() {
    _currentWeapon = GetNextWeaponIndex();
    CalculateTotalStats();
    Orvelle::AudioController::PlayClick();
}

// Only the index moves here; the totals and the weapon in the hero's hand follow at the next
// CalculateTotalStats. On equal power the melee weapon is returned.
const Item& Inventory::GetWeakWeapon(float /*obtainedPower*/) {
    _currentWeapon = WeaponPower(RangedSlot) < WeaponPower(MeleeSlot) ? RangedSlot : MeleeSlot;
    return GetWeapon(_currentWeapon);
}

AdditionalAttributes Inventory::CalculateTotalAttributesWithWeapon(int weaponSlot) const {
    AdditionalAttributes total = _totalAttributesCloth;
    total.Add(GetWeapon(weaponSlot).AdditionalAttributes);
    return total;
}

void Inventory::ShowInventoryPanel(bool value) {
    Object().SetActive(value);
    // The level is read afresh on showing, since nothing here listens for the hero gaining one.
    if (value) UpdateLevelText();
}

void Inventory::SaveData() {
    for (const InventoryCell* cell : Cells()) {
        // The key is the type's name, the same one that StoredItem reads.
        SaveController::Instance()->SaveData(Engine::NameOf(cell->item.Type), cell->item.ToJson());
    }
}

void Inventory::LoadData() {
    // A slot with nothing sound in the save keeps the item it already holds, and with it the type
    // that FindCell needs.
    for (InventoryCell* cell : Cells()) cell->item = StoredItem(cell->item.Type).value_or(cell->item);
}

std::array<InventoryCell*, ItemTypeCount> Inventory::Cells() const {
    // The bindings name every cell, so changing the size of either array stops this from compiling
    // until the list is brought up to date.
    const auto& [head, torso, legs, gloves, boots] = _inventoryClothCells;
    const auto& [melee, ranged] = _inventoryWeaponCells;
    return {head, torso, legs, gloves, boots, melee, ranged};
}

InventoryCell* Inventory::FindCell(ItemType type) const {
    for (InventoryCell* cell : Cells()) {
        if (cell->item.Type == type) return cell;
    }
    return nullptr;
}

void Inventory::CalculateTotalStats() {
    // The sums start from zero, so repeated calls do not pile up. Of the weapons only the current
    // one counts.
    _totalStatsCloth = {};
    _totalAttributesCloth = {};
    for (const InventoryCell* cell : _inventoryClothCells) {
        _totalStatsCloth.Add(cell->item.Stats);
        _totalAttributesCloth.Add(cell->item.AdditionalAttributes);
    }
    _totalStatsWithWeapon = _totalStatsCloth;
    _totalStatsWithWeapon.Add(GetWeapon(_currentWeapon).Stats);
    _totalAttributesWithWeapon = CalculateTotalAttributesWithWeapon(_currentWeapon);

    Hero().Stats().SetPowerSecondVersion(Engine::TruncateToInt(_totalStatsWithWeapon.TotalCombatPower));
    _informationPanel->UpdateUI(*this);
    UpdateLevelText();
    UpdateWeapon(GetWeapon(_currentWeapon));
}

/// Only the weapons give armour. Setting it also heals, so switching between them, which changes none, must not.
void Inventory::UpdateArmor() const {
    // The higher of the two counts, whichever is in hand: with 40 on the melee weapon and 55 on
    // the ranged one, the armour is 55.
    Hero().SetArmorSecondVersion(std::max(GetWeapon(MeleeSlot).Stats.Health, GetWeapon(RangedSlot).Stats.Health));
}

void Inventory::UpdateWeapon(const Item& weapon) {
    Hero().SetGun(_itemAssets->GetWeaponData(weapon.Type, weapon.SkinId));
    // The button pictures the weapon that a click would bring, not the one in hand.
    const Item& other = GetWeapon(GetNextWeaponIndex());
    switchWeaponImage->SetSprite(_itemAssets->GetItemSprite(other.Type, other.SkinId, false));
}

void Inventory::UpdateSkin(const Item& item) const {
    // The check relies on Ranged being the last of the item types. Weapons pass it but change no
    // mesh, as UpdateWeapon handles them.
    if (item.Type > ItemType::Ranged) {
        Engine::Log::Error("SkinViewer.UpdateSkin.type - ArgumentOutOfRangeException");
        throw std::out_of_range("type");
    }
    if (IsCloth(item.Type)) UpdateMesh(item);
}

void Inventory::UpdateMesh(const Item& item) const {
    Hero().Graphics().SetArmorMesh(item.Type, _itemAssets->GetItemMesh(item.Type, item.SkinId, item.Exclusive));
}

void Inventory::UpdateLevelText() {
    levelPlayerTMP->SetText(fmt::format("LEVEL {}", Hero().Experience().CurrentLevel()));
}

void Inventory::CheckAvailableSecondWeapon() {
    // Once a ranged weapon has been seen, the button stays for the session. The flag is not saved;
    // Initialise works it out again from the loaded gear.
    secondWeaponAvailable = secondWeaponAvailable || !GetWeapon(RangedSlot).IsEmpty();
    switchWeaponButton->Object().SetActive(secondWeaponAvailable);
}

} // namespace Skyhaul
