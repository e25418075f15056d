/*
 * Sets a newly obtained item beside the one worn in the same slot and springs the popup open.
 * Initialise must run before the first showing, as it records where the equip button belongs.
 * ShowPopup then looks up the worn item, fills both sides and starts the tween that OnDestroy
 * stops.
 */
#include "progression/panels/gear/CurrentGearUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "framework/tween/TransformTweens.h"
#include "progression/inventory/Inventory.h"
#include "progression/panels/gear/GearUIObtained.h"

namespace Skyhaul {

void CurrentGearUI::Describe(Engine::Fields& fields) {
    fields("_current", _current);
    fields("_obtained", _obtained);
    fields("_equipped", _equipped);
    fields("_rootAnimation", _rootAnimation);
    fields("equipButton", equipButton);
    fields("dropButton", dropButton);
    fields("_durationAnimation", _durationAnimation, Engine::AtLeast(0));
}

void CurrentGearUI::Initialise() {
    // Remembered because CurrentItemEmpty overwrites the x of the button, and a later showing
    // needs the original back.
    equipButtonPosition = equipButton->GetRectTransform().AnchoredPosition();
}

void CurrentGearUI::ShowPopup(const Inventory& inventory, const Item& obtainedItem, const ItemAssets& itemAssets,
                              bool showEquipAndDropButtons) {
    const Item& current = inventory.GetItem(obtainedItem.Type);
    DisplayItems(current, obtainedItem, itemAssets, !current.IsEmpty(), showEquipAndDropButtons);
    // Scaled to zero before the tween starts, so it grows from nothing to full size at each
    // showing.
    _rootAnimation->SetLocalScale(Engine::Zero);
    _tweenCase = Orvelle::DOScale(*_rootAnimation, 1.0f, _durationAnimation)->SetEasing(Orvelle::Ease::Type::BackOut);
}

void CurrentGearUI::DisplayItems(const Item& currentItem, const Item& obtainedItem, const ItemAssets& icons,
                                 bool haveItem, bool showEquipAndDropButtons) {
    _equipped->SetActive(haveItem);
    equipButton->Object().SetActive(showEquipAndDropButtons);
    dropButton->Object().SetActive(showEquipAndDropButtons);
    // Follows the general switch above because it may hide the drop button again.
    if (showEquipAndDropButtons) CurrentItemEmpty(currentItem);
    _current->Set(currentItem, icons);
    _obtained->Set(obtainedItem, icons);
    _obtained->CompareCharacteristics(currentItem.Stats, obtainedItem.Stats, icons, haveItem);
}

void CurrentGearUI::CurrentItemEmpty(const Item& currentItem) {
    const bool empty = currentItem.IsEmpty();
    dropButton->Object().SetActive(!empty);
    // With a remembered position of (-120, 40), an empty slot gives (0, 40) and a filled one
    // (-120, 40).
    equipButton->GetRectTransform().SetAnchoredPosition({empty ? 0.0f : equipButtonPosition.x, equipButtonPosition.y});
}

void CurrentGearUI::OnDestroy() {
    // A popup destroyed while still springing up would otherwise leave a tween working on its
    // transform.
    Orvelle::KillActive(_tweenCase);
}

} // namespace Skyhaul
