/*
 * Shows the chest's level and price, opens chests, and leads a new player through the lesson.
 * Initialise subscribes to the buttons and the wallet, and Activate redraws everything, resumes
 * the lesson where it stopped and brings back an item left unsettled. While a chest's animation
 * plays, the `opening` flag and the barred buttons hold the panel still; the end of the animation
 * frees them. The lesson is a chain of handlers, each of which starts the next step.
 */
#include "progression/panels/ChestMasterPanel.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/chests/ChestMaster.h"
#include "progression/chests/ChestMasterDropChance.h"
#include "progression/chests/ChestOpener.h"
#include "progression/chests/LootBoxAnimation.h"
#include "progression/panels/gear/CurrentGearUI.h"
#include "progression/panels/gear/DropChanceUI.h"
#include "progression/tutorial/HandAnimated.h"
#include "progression/tutorial/Training.h"
#include "progression/vendors/points/InteractChestMaster.h"
#include "shell/wallet/CurrenciesController.h"

#include <fmt/core.h>

namespace Skyhaul {

void ChestMasterPanel::Describe(Engine::Fields& fields) {
    PointPanel::Describe(fields);
    fields("_dropChanceUI", _dropChanceUI);
    fields("_chestLevelTMP", _chestLevelTMP);
    fields("_chestPriceTMP", _chestPriceTMP);
    fields("chestButton", chestButton);
}

void ChestMasterPanel::Initialise(InteractBase& interactBase) {
    _interactChestMater = Attach<InteractChestMaster>(
        interactBase, "InteractBase не является InteractChestMaster в InteractChestMaster.");
    // Leaves _chestMaster empty, which is what makes Activate do nothing later.
    if (!_interactChestMater) return;
    Greet(_interactChestMater->TraderAnimator());
    _chestMaster = ChestMaster::Instance();
    _dropChanceUI->Initialise(_chestMaster->ChestMasterDropChance());
    chestButton->OnClick.Add(this, &ChestMasterPanel::OnClickedChest);
    Govern(*chestButton);
    for (Engine::Button* button : _dropChanceUI->Buttons()) Govern(*button);
    CurrenciesController::Instance()->OnCurrencyChanged.Add(this, &ChestMasterPanel::OnCurrencyChanged);
}

void ChestMasterPanel::Activate() {
    if (!_chestMaster) return;
    _dropChanceUI->Activate();
    UpdateLevelUI();
    UpdateChestPrice();
    UpdateChestInteractable();
    _chestMaster->PlayerInteract();
    if (!IsLearnt(TrainingType::ARMORY_UPGRADE)) ResumeLesson();
    // Comes after the lesson, so that the bars set by AwaitOpening are the last word on the
    // buttons.
    if (_chestMaster->ChestOpener().HasUnsettledItem()) {
        _chestMaster->ChestOpener().ReopenUnsettled();
        AwaitOpening();
    }
}

void ChestMasterPanel::UpdateLevelUI() {
    _chestLevelTMP->SetText(fmt::format("LEVEL {}", ChestMaster::Level()));
}

void ChestMasterPanel::UpdateChestPrice() {
    const int keys = ChestMaster::ChestCost();
    // A cost of 0 reads "FREE", while a cost of 3 reads "3".
    _chestPriceTMP->SetText(keys > 0 ? std::to_string(keys) : "FREE");
}

void ChestMasterPanel::UpdateChestInteractable() {
    chestButton->SetInteractable(ChestMaster::CanAffordChest());
}

void ChestMasterPanel::OnClickedChest() {
    // Waits just when the chest master accepts the click; otherwise no animation end would come to
    // free the buttons.
    if (_chestMaster->OnClickChestButton()) AwaitOpening();
}

// Paired with OnLootBoxAnimationOnEnded, which undoes all three steps: the bars, the flag and the
// subscription.
void ChestMasterPanel::AwaitOpening() {
    ToggleButtons(false);
    opening = true;
    _chestMaster->ChestOpener().LootBoxAnimation().OnEnded.Add(this, &ChestMasterPanel::OnLootBoxAnimationOnEnded);
}

void ChestMasterPanel::OnLootBoxAnimationOnEnded() {
    // Subscribed anew for each chest, so it has to be removed here, or handlers would pile up.
    _chestMaster->ChestOpener().LootBoxAnimation().OnEnded.Remove(this, &ChestMasterPanel::OnLootBoxAnimationOnEnded);
    opening = false;
    // Frees the buttons regardless of what the player can pay for, so the two updates that bar
    // them again must come after it.
    ToggleButtons(true);
    _dropChanceUI->UpdateInterface(); // The upgrade stays barred while it cannot be paid for.
    UpdateChestInteractable();
    // What is worn once the comparison closes decides the next chest's chances.
    if (CurrentGearUI* comparison = _chestMaster->ChestOpener().CurrentGearUI()) {
        comparison->OnClose().Add(this, [this](IPopup&) { _dropChanceUI->UpdateInterface(); });
    }
}

/// The coins of a broken item arrive while the panel is open, and may pay for the upgrade. The lesson keeps its bars.
void ChestMasterPanel::OnCurrencyChanged(CurrencyType type, int /*amount*/) {
    // The check of `opening` keeps a coin change from redrawing the upgrade button while the
    // animation holds the buttons.
    if (type == CurrencyType::Coin && !opening && IsLearnt(TrainingType::ARMORY_UPGRADE)) {
        _dropChanceUI->UpdateInterface();
    }
}

/// A step whose button is hidden is passed over, for the close button is barred until the lesson ends.
void ChestMasterPanel::ResumeLesson() {
    // An upgrade in progress shows as a drop chance that is not interactable. A player who left
    // during the timer comes back to the skip step; if the timer has run out since, he goes
    // straight to the chest.
    const bool upgrading = !_chestMaster->ChestMasterDropChance().Interactable();
    if (!IsLearnt(TrainingType::DROP_CHANCE_BOOST) && !upgrading) return TeachUpgrade();
    if (!IsLearnt(TrainingType::FREE_UPGRADE_SKIP) && upgrading) return TeachSkip();
    if (!IsLearnt(TrainingType::LOOT_BOX_OPENING)) TeachChest();
}

/// Until the lesson comes to the chest, its button is hidden: barred beside the hand, its "FREE" would only puzzle.
void ChestMasterPanel::TeachUpgrade() {
    const int price = _chestMaster->ChestMasterDropChance().Price();
    const int lacking = price - CurrenciesController::Instance()->GetAmount(CurrencyType::Coin);
    const bool payable = CanPayInLesson(TrainingType::DROP_CHANCE_BOOST, CurrencyType::Coin, price, lacking);
    // Follows the payment check, which may have changed the coins, and comes before the hand,
    // which leaves one button open.
    _dropChanceUI->UpdateInterface();
    chestButton->Object().SetActive(false);
    if (!payable) return LeadOut();
    ShowTrainingHand(_dropChanceUI->UpgradeButton(), {this, &ChestMasterPanel::OnClickUpgradeDropChance});
}

// Runs after the upgrade button's own work, so the upgrade has been asked for by the time the skip
// is taught.
void ChestMasterPanel::OnClickUpgradeDropChance() {
    Training::Instance()->CompleteTraining(TrainingType::DROP_CHANCE_BOOST);
    TeachSkip();
}

void ChestMasterPanel::TeachSkip() {
    // Hidden here as well, because ResumeLesson can enter at this step without passing through
    // TeachUpgrade.
    chestButton->Object().SetActive(false);
    ShowTrainingHand(_dropChanceUI->RewardButton());
    // The next step waits for the timer to finish, not for a press of the reward button.
    _chestMaster->ChestMasterDropChance().onTimerFinished.Add(this, &ChestMasterPanel::OnTimerFinishedFreeUpgradeSkip);
}

void ChestMasterPanel::OnTimerFinishedFreeUpgradeSkip() {
    _chestMaster->ChestMasterDropChance().onTimerFinished.RemoveAll(this);
    TeachChest();
}

void ChestMasterPanel::TeachChest() {
    // The earlier steps hid the button, so it has to be back before the hand points at it.
    chestButton->Object().SetActive(true);
    ShowTrainingHand(*chestButton, {this, &ChestMasterPanel::OnClickChest});
}

void ChestMasterPanel::OnClickChest() {
    Hand().Disable();
    // Lasts for one animation: the handler removes itself, and TeachChest leads here again for the
    // next chest.
    _chestMaster->ChestOpener().LootBoxAnimation().OnEnded.Add(this, &ChestMasterPanel::LootBoxAnimationEnded);
}

void ChestMasterPanel::LootBoxAnimationEnded() {
    ChestOpener& opener = _chestMaster->ChestOpener();
    opener.LootBoxAnimation().OnEnded.Remove(this, &ChestMasterPanel::LootBoxAnimationEnded);
    CurrentGearUI& comparison = *opener.CurrentGearUI();
    ShowTrainingHand(comparison.EquipButton());
    // However it closes, the lesson goes on, and the hand leaves the popup before that is gone.
    comparison.OnClose().Add(this, [this](IPopup&) { OnClickEquipGear(); });
}

void ChestMasterPanel::OnClickEquipGear() {
    // Looks at the type of the item last generated, not at what was put on. A chest that gave a
    // Head item leads to another chest; one that gave Boots ends the lesson.
    if (_chestMaster->ChestOpener().LastGeneratedItem().Type != ItemType::Boots) return TeachChest();
    Training::Instance()->CompleteTraining(TrainingType::LOOT_BOX_OPENING);
    // Redrawn once the step is completed, so that the label shows the cost that holds from now on.
    UpdateChestPrice();
    FinishLesson(TrainingType::ARMORY_UPGRADE);
}

} // namespace Skyhaul
