/*
 * Opens a popup card when the touch area on this object is pressed and destroys that card on
 * release. A press only asks the factory for the popup and hands it FillCard, which stores the
 * card that the release later needs.
 */
#include "progression/inventory/ItemPressWatcher.h"

#include "engine/content/Fields.h"
#include "engine/ui/TouchArea.h"
#include "progression/inventory/InventoryCell.h"
#include "progression/panels/gear/EquippedGearInfoPanel.h"
#include "shell/popups/UIFactory.h"

namespace Skyhaul {

void ItemPressWatcher::Describe(Engine::Fields& fields) {
    fields("_inventoryCell", _inventoryCell);
    fields.Check(GetComponent<Engine::TouchArea>() != nullptr, "a TouchArea on the same object");
}

void ItemPressWatcher::OnCreate() {
    // This relies on the TouchArea that Describe checks for.
    auto& area = *GetComponent<Engine::TouchArea>();
    area.OnPressed.Add(this, &ItemPressWatcher::OnPointerDown);
    area.OnReleased.Add(this, &ItemPressWatcher::OnPointerUp);
}

void ItemPressWatcher::OnPointerDown() {
    constexpr PopupsName Card = PopupsName::EQUIPPED_GEAR_INFO_PANEL;
    UIFactory& factory = *UIFactory::Instance();
    // A second finger on another cell gets no card of its own.
    if (_inventoryCell->item.IsEmpty() || factory.HasPopup(Card)) return;
    factory.CreatePopup(Card, CanvasParentName::DEFAULT, {this, &ItemPressWatcher::FillCard}, true, false);
}

void ItemPressWatcher::OnPointerUp() {
    // Until FillCard has first stored a card the reference is null, and a release does nothing.
    if (_equippedGearInfoPanel) _equippedGearInfoPanel->DestroyPopup();
}

void ItemPressWatcher::FillCard(IPopup& popup) {
    // The cast gives null for a popup of another type, which is then left unfilled.
    _equippedGearInfoPanel = dynamic_cast<EquippedGearInfoPanel*>(&popup);
    if (!_equippedGearInfoPanel) return;
    const auto& cell = Engine::RectTransform::Of(_inventoryCell->Object());
    _equippedGearInfoPanel->Show(_inventoryCell->item, cell.AnchoredPosition3D());
}

} // namespace Skyhaul
