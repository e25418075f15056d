/*
 * Fills the card of a worn item and sets its height from the held cell, using the parts that
 * Describe binds.
 */
#include "progression/panels/gear/EquippedGearInfoPanel.h"

#include "engine/content/Fields.h"
#include "engine/ui/RectTransform.h"
#include "progression/items/ItemAssets.h"
#include "progression/panels/gear/GearUI.h"

namespace Skyhaul {

void EquippedGearInfoPanel::Describe(Engine::Fields& fields) {
    fields("_gearUI", _gearUI);
    fields("_panelRectTransform", _panelRectTransform);
    fields("_itemAssets", _itemAssets);
    fields("offsetY", offsetY);
}

void EquippedGearInfoPanel::Show(const Item& item, const Engine::Vec3& position) {
    _gearUI->Set(item, *_itemAssets);
    // Only the height follows the cell; x stays 0. With the default offset of 650, a cell at y =
    // -200 puts the panel at 450.
    _panelRectTransform->SetAnchoredPosition({0.0f, position.y + offsetY});
}

} // namespace Skyhaul
