#pragma once

#include "progression/panels/PointPanel.h"
#include "shell/wallet/CurrencyType.h"

#include <utility>

namespace Engine {
class Text;
}

namespace Skyhaul {

class ChestMaster;
class DropChanceUI;
class InteractChestMaster;

/// Sells chests and the drop-chance upgrade. It walks a new player through an upgrade, its free skip, and then chests
/// until he wears boots.
class ChestMasterPanel final : public PointPanel {
public:
    ChestMasterPanel() : PointPanel(PopupsName::CHESTMASTER) {}

    void Initialise(InteractBase& interactBase) override;
    void Activate() override;

private:
    void Describe(Engine::Fields& fields) override;

    /// The hand on `button`, the one button left open; `action` runs after the button's own work.
    void ShowTrainingHand(Engine::Button& button, Engine::Callback<> action = nullptr) {
        LeadTo(button, std::move(action));
    }
    void ToggleButtons(bool enable) { SetButtonsInteractable(enable); }
    void UpdateLevelUI();
    void UpdateChestPrice();
    void UpdateChestInteractable();
    void OnClickedChest();
    void AwaitOpening();
    void OnLootBoxAnimationOnEnded();
    void OnCurrencyChanged(CurrencyType type, int amount);

    // The lesson, in its order.
    void ResumeLesson();
    void TeachUpgrade();
    void OnClickUpgradeDropChance();
    void TeachSkip();
    void OnTimerFinishedFreeUpgradeSkip();
    void TeachChest();
    void OnClickChest();
    void LootBoxAnimationEnded();
    void OnClickEquipGear();

    Engine::Ref<DropChanceUI> _dropChanceUI;
    Engine::Ref<Engine::Text> _chestLevelTMP;
    Engine::Ref<Engine::Text> _chestPriceTMP;
    Engine::Ref<Engine::Button> chestButton;

    Engine::Ref<ChestMaster> _chestMaster;
    Engine::Ref<InteractChestMaster> _interactChestMater; ///< The point that opened the panel.
    bool opening = false;                                 ///< A chest's animation holds the buttons.
};

} // namespace Skyhaul
