#pragma once

#include "engine/content/Asset.h"
#include "shell/popups/Popup.h"

namespace Engine {
class RectTransform;
}

namespace Skyhaul {

class GearUI;
class ItemAssets;
struct Item;

/// The card of a worn item, above the inventory cell that is being held.
class EquippedGearInfoPanel final : public Popup {
public:
    EquippedGearInfoPanel() : Popup(PopupsName::EQUIPPED_GEAR_INFO_PANEL) {}

    /// `position` is the cell's anchored position.
    void Show(const Item& item, const Engine::Vec3& position);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<GearUI> _gearUI;
    Engine::Ref<Engine::RectTransform> _panelRectTransform;
    Engine::Asset<ItemAssets> _itemAssets;
    float offsetY = 650.0f; ///< Canvas units.
};

} // namespace Skyhaul
