/*
 * Carries an opening from the roll to the item's end. The rolled item waits in _lastGeneratedItem
 * while the chest's animation plays; the animation's end opens the comparison, whose buttons lead
 * to Equip or Drop. Both break one of the two items, clear the stored copy and destroy the popup,
 * and its closing unhooks the handlers and hides the chest. Initialise must come first, as it
 * supplies the inventory and the chest master. Rolling stores nothing by itself: that takes a call
 * to KeepUntilSettled.
 */
#include "progression/chests/ChestOpener.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioController.h"
#include "progression/chests/ChestMaster.h"
#include "progression/chests/ChestMasterDropChance.h"
#include "progression/chests/LootBoxAnimation.h"
#include "progression/inventory/Inventory.h"
#include "progression/panels/gear/AreYouSurePanel.h"
#include "progression/panels/gear/CurrentGearUI.h"
#include "progression/panels/gear/GearUIObtained.h"
#include "shell/popups/UIFactory.h"
#include "shell/save/SaveController.h"

namespace Skyhaul {
namespace {

constexpr std::string_view UnsettledKey = "ChestMaster.Unsettled.Item"; ///< The item as JSON; empty when there is none.

void ShowOverOtherPopups(PopupsName name, const UIFactory::PopupInitialiser& fill) {
    UIFactory::Instance()->CreatePopup(name, CanvasParentName::DEFAULT, fill, true, true);
}

// The lambda holds both arguments by reference, so it relies on CreatePopup filling the popup
// before it returns.
void Ask(std::string_view question, const Orvelle::SimpleCallback& onYes) {
    ShowOverOtherPopups(PopupsName::ARE_YOU_SURE, [&](IPopup& popup) {
        if (auto* panel = dynamic_cast<AreYouSurePanel*>(&popup)) panel->Initialise(question, onYes, nullptr);
    });
}

} // namespace

void ChestOpener::Describe(Engine::Fields& fields) {
    fields("_chestMasterDropChance", _chestMasterDropChance);
    fields("_lootBoxAnimation", _lootBoxAnimation);
}

void ChestOpener::Initialise(Inventory& inventory, ChestMaster& chestMaster, Engine::Asset<ItemAssets> itemAssets) {
    _inventory = &inventory;
    _chestMaster = &chestMaster;
    _itemAssets = std::move(itemAssets);
    _chestMasterDropChance->Initialise();
    HideLootBox();
    _lootBoxAnimation->OnEnded.Add(this, &ChestOpener::OnLootBoxAnimationOnEnded);
    LoadUnsettled();
}

void ChestOpener::GenerateItemWithAnimation() {
    // The cheat's value is cast straight to a Rarity, so apart from Default the two enums must
    // keep matching values.
    _lastGeneratedItem = _cheatRarity == CheatRarity::Default
                             ? _chestMaster->GenerateRandom(*_inventory, 0)
                             : _chestMaster->GenerateRandom(*_inventory, static_cast<Rarity>(_cheatRarity), 0);
    _lootBoxAnimation->Show(_lastGeneratedItem.Rarity);
}

void ChestOpener::KeepUntilSettled() {
    unsettled = true;
    SaveController::Instance()->SaveData(UnsettledKey, _lastGeneratedItem.ToJson());
}

void ChestOpener::ReopenUnsettled() {
    _lootBoxAnimation->Show(_lastGeneratedItem.Rarity);
}

// Restores only the item and the flag; showing the chest again is left to ReopenUnsettled. The
// flag is raised last, so an unreadable or empty item never counts as waiting.
void ChestOpener::LoadUnsettled() {
    const std::string json = SaveController::Instance()->LoadData(UnsettledKey, std::string());
    if (json.empty()) return;
    const auto item = Item::FromJson(json);
    if (!item || item->IsEmpty()) return Engine::Log::Warning("A chest's unsettled item is not sound, and is lost.");
    _lastGeneratedItem = *item;
    unsettled = true;
}

void ChestOpener::Settle() {
    // The exchange reads and clears the flag in one step, so an item that was never stored, or a
    // second call, writes nothing.
    if (std::exchange(unsettled, false)) SaveController::Instance()->SaveData(UnsettledKey, std::string());
}

void ChestOpener::CreateCurrentGearPopup() {
    ShowOverOtherPopups(PopupsName::CURRENTGEAR, {this, &ChestOpener::FillComparison});
}

void ChestOpener::FillComparison(IPopup& popup) {
    _currentGearUI = dynamic_cast<Skyhaul::CurrentGearUI*>(&popup);
    if (!_currentGearUI) return;
    _currentGearUI->Initialise();
    _currentGearUI->ShowPopup(*_inventory, _lastGeneratedItem, *_itemAssets, true);
    _currentGearUI->OnClose().Add(this, &ChestOpener::OnComparisonClosed);
    _currentGearUI->EquipButton().OnClick.Add(this, &ChestOpener::OnClickEquipButton);
    _currentGearUI->DropButton().OnClick.Add(this, &ChestOpener::OnClickDropButton);
}

// The buttons are reached through _currentGearUI, so they are unhooked before it is cleared. Once
// it is null, Equip and Drop do nothing.
void ChestOpener::OnComparisonClosed(IPopup& popup) {
    popup.OnClose().RemoveAll(this);
    _currentGearUI->EquipButton().OnClick.RemoveAll(this);
    _currentGearUI->DropButton().OnClick.RemoveAll(this);
    _currentGearUI = nullptr;
    HideLootBox();
}

void ChestOpener::HideLootBox() {
    _lootBoxAnimation->Hide();
}

void ChestOpener::OnClickEquipButton() {
    ShowEquipWarning();
    Orvelle::AudioController::PlayClick();
}

void ChestOpener::ShowEquipWarning() {
    // An empty slot, or a lead of the worn item below 1, equips without a question.
    // ShowBreakConfirmation applies the same limit with the two items swapped.
    if (WornItem().IsEmpty() || PowerLead(WornItem().Stats, _lastGeneratedItem.Stats) < 1) return Equip();
    Ask("This item is worse than what you currently have equipped.", {this, &ChestOpener::Equip});
}

void ChestOpener::Equip() {
    if (!_currentGearUI) return; // Another finger has settled it while the question stood.
    // The worn item is broken first, because WornItem refers into the inventory's cell and
    // EquipItem overwrites it. The stored copy is cleared only after EquipItem has saved the gear,
    // so the item is in the save throughout.
    _chestMaster->BreakItem(WornItem(), _currentGearUI->Current().GetCenter());
    _inventory->EquipItem(_lastGeneratedItem);
    Settle();
    _currentGearUI->DestroyPopup();
}

void ChestOpener::EquipForce(const Item& item) {
    _lastGeneratedItem = item;
    _inventory->EquipItem(item);
}

void ChestOpener::OnClickDropButton() {
    ShowBreakConfirmation();
    Orvelle::AudioController::PlayClick();
}

void ChestOpener::ShowBreakConfirmation() {
    if (PowerLead(_lastGeneratedItem.Stats, WornItem().Stats) < 1) return Drop();
    Ask("This item is better than what you have equipped. Break it anyway?", {this, &ChestOpener::Drop});
}

void ChestOpener::Drop() {
    if (!_currentGearUI) return;
    _chestMaster->BreakItem(_lastGeneratedItem, _currentGearUI->Obtained().GetCenter());
    Settle();
    _currentGearUI->DestroyPopup();
}

// The new item's type picks the slot, so both sides of a comparison are of one type.
const Item& ChestOpener::WornItem() const {
    return _inventory->GetItem(_lastGeneratedItem.Type);
}

} // namespace Skyhaul
