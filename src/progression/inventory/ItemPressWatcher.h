#pragma once

#include "engine/scene/Component.h"

namespace Skyhaul {

class EquippedGearInfoPanel;
class IPopup;
class InventoryCell;

/// Shows an item's card for as long as a finger rests on its cell. It needs a touch area on its own object.
class ItemPressWatcher final : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    void OnPointerDown();
    void OnPointerUp();
    void FillCard(IPopup& popup);

    Engine::Ref<InventoryCell> _inventoryCell;
    Engine::Ref<EquippedGearInfoPanel> _equippedGearInfoPanel;
};

} // namespace Skyhaul
