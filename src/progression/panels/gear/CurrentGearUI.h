#pragma once

#include "framework/tween/TweenCase.h"
#include "shell/popups/Popup.h"

namespace Engine {
class Button;
}

namespace Skyhaul {

class GearUI;
class GearUIObtained;
class Inventory;
class ItemAssets;
struct Item;

/// The comparison after a chest: the item worn beside the new one. The chest opener listens to its two buttons.
class CurrentGearUI final : public Popup {
public:
    CurrentGearUI() : Popup(PopupsName::CURRENTGEAR) {}

    void Initialise();
    void ShowPopup(const Inventory& inventory, const Item& obtainedItem, const ItemAssets& itemAssets,
                   bool showEquipAndDropButtons);
    void DisplayItems(const Item& currentItem, const Item& obtainedItem, const ItemAssets& icons, bool haveItem,
                      bool showEquipAndDropButtons);
    /// An empty slot can only be filled, so its equip button stands alone in the middle.
    void CurrentItemEmpty(const Item& currentItem);

    GearUI& Current() const { return *_current; }
    GearUIObtained& Obtained() const { return *_obtained; }
    Engine::Button& EquipButton() const { return *equipButton; }
    Engine::Button& DropButton() const { return *dropButton; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnDestroy() override;

    Engine::Ref<GearUI> _current;
    Engine::Ref<GearUIObtained> _obtained;
    Engine::Ref<Engine::SceneObject> _equipped; ///< Shown when something is worn.
    Engine::Ref<Engine::Transform> _rootAnimation;
    Engine::Ref<Engine::Button> equipButton;
    Engine::Ref<Engine::Button> dropButton;
    float _durationAnimation = 0.5f; ///< Seconds of springing up.

    Engine::Vec2 equipButtonPosition{0.0f};
    Orvelle::TweenHandle _tweenCase;
};

} // namespace Skyhaul
