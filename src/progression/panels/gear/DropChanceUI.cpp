/*
 * Draws the chest master's drop-chance block and turns its button presses into calls on the
 * ChestMasterDropChance it was given. Initialise stores that object and subscribes to the buttons
 * and timer events, so it must come before any redraw. UpdateInterface then rereads every shown
 * value from the model, while timer ticks refresh the time texts alone. Both advert buttons go
 * through WatchAdvert, which locks the buttons until a result arrives and then runs the reward
 * passed to it. Whether a skip is free is read from Training each time, not kept here.
 */
#include "progression/panels/gear/DropChanceUI.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioController.h"
#include "monetisation/ads/AdHandler.h"
#include "monetisation/ads/RewardButtonState.h"
#include "progression/chests/ChestMaster.h"
#include "progression/chests/ChestMasterDropChance.h"
#include "progression/tutorial/Training.h"
#include "shell/wallet/CurrenciesController.h"

namespace Skyhaul {
namespace {

using Orvelle::AudioController::PlayClick;

/// In hundredths by the pattern "0.###", with a percent sign: "74.5%", "0.02%", "15%".
std::string Percentage(float share) {
    // Three decimals are printed, then trailing zeros cut, then a bare point: 0.745 gives
    // "74.500", then "74.5"; 0.15 gives "15.000", "15.", then "15". The point stops the cut, so
    // 1.0 ends as "100%" and 0 as "0%".
    std::string digits = fmt::format("{:.3f}", share * 100.0f);
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.')) digits.pop_back();
    return digits + '%';
}

// Free until FREE_UPGRADE_SKIP is complete. The label and the click handler both ask here, so they
// follow the same rule.
bool IsSkipFree() {
    return !Training::Instance()->IsTrainingComplete(TrainingType::FREE_UPGRADE_SKIP);
}

} // namespace

void DropChanceUI::Describe(Engine::Fields& fields) {
    // The position in chanceTexts is also the index into the rarity shares in UpdateInterface, so
    // these keys must stay in rarity order.
    fields("_commonValueTMP", chanceTexts[0]);
    fields("_uncommonValueTMP", chanceTexts[1]);
    fields("_rareValueTMP", chanceTexts[2]);
    fields("_epicValueTMP", chanceTexts[3]);
    fields("_legendaryValueTMP", chanceTexts[4]);
    fields("_timerTMP", _timerTMP);
    fields("_priceTMP", _priceTMP);
    fields("_upgradeLvlTMP", _upgradeLvlTMP);
    fields("_priceInstantUpgradeTMP", _priceInstantUpgradeTMP);
    fields("_adSkipTimeText", _adSkipTimeText);
    fields("_watchAdText", _watchAdText);
    fields("rewardButtonText", rewardButtonText);
    fields("_rootUpgrade", _rootUpgrade);
    fields("_rootUpgradeInProcess", _rootUpgradeInProcess);
    fields("rewardButtonStateSkip", rewardButtonStateSkip);
    fields("rewardButtonStateCoins", rewardButtonStateCoins);
    fields("upgradeButton", upgradeButton);
    fields("payButton", payButton);
}

// Sets the idle layout only as a starting point; the texts read from the model and the real layout
// come with the first UpdateInterface.
void DropChanceUI::Initialise(ChestMasterDropChance& dropChance) {
    _dropChance = &dropChance;
    _rootUpgrade->SetActive(true);
    _rootUpgradeInProcess->SetActive(false);
    rewardButtonStateSkip->Initialise();
    rewardButtonStateCoins->Initialise();
    rewardButtonText->SetText(fmt::format("+{}", RewardCoinsAmount));

    upgradeButton->OnClick.Add(this, &DropChanceUI::OnClickUpgrade);
    RewardButton().OnClick.Add(this, &DropChanceUI::OnAdSkipTimerClicked);
    RewardButtonCoins().OnClick.Add(this, &DropChanceUI::OnRewardCoinsClicked);
    payButton->OnClick.Add(this, &DropChanceUI::OnPayClicked);
    dropChance.onTimerFinished.Add(this, &DropChanceUI::TimerFinished);
    dropChance.onTimerUpdate.Add(this, &DropChanceUI::TimerUpdate);
}

// Can be called at any time after Initialise, since it keeps no state of its own and derives
// everything from the model.
void DropChanceUI::UpdateInterface() {
    const std::array shares = ChestMaster::Instance()->NextChestRarityShares();
    for (std::size_t rarity = 0; rarity < chanceTexts.size(); ++rarity) {
        chanceTexts[rarity]->SetText(Percentage(shares[rarity]));
    }
    _priceTMP->SetText(std::to_string(_dropChance->Price()));
    _priceInstantUpgradeTMP->SetText(std::to_string(_dropChance->CostInstantUpgrade()));
    _upgradeLvlTMP->SetText(fmt::format("LEVEL {}", _dropChance->ProbabilityLevel()));
    _watchAdText->SetText(IsSkipFree() ? "FREE" : "WATCH AD");
    TimerUpdate();

    const bool idle = _dropChance->Interactable();
    upgradeButton->SetInteractable(_dropChance->CanBuyUpgrade());
    // The coin advert is offered only to a player who could start an upgrade but cannot buy it
    // now. With idle true and CanBuyUpgrade false, the upgrade button is disabled and this one
    // appears; while an upgrade runs it is hidden.
    RewardButtonCoins().Object().SetActive(idle && !_dropChance->CanBuyUpgrade());
    _rootUpgrade->SetActive(idle);
    _rootUpgradeInProcess->SetActive(!idle);
}

// Runs on each onTimerUpdate, so it touches only the texts that change with time and leaves the
// layout and prices alone.
void DropChanceUI::TimerUpdate() {
    _timerTMP->SetText(_dropChance->UpdateTime());
    UpdateAdSkipText();
}

void DropChanceUI::UpdateAdSkipText() {
    _adSkipTimeText->SetText(_dropChance->AdSkipLabel());
}

// Ignores each button's own rule, so enabling must be followed by UpdateInterface, which disables
// the upgrade button again if it cannot be bought.
void DropChanceUI::SetButtonsInteractable(bool value) {
    for (Engine::Button* button : Buttons()) button->SetInteractable(value);
}

std::array<Engine::Button*, 4> DropChanceUI::Buttons() const {
    return {upgradeButton, payButton, &RewardButton(), &RewardButtonCoins()};
}

// Ends the wait at once. The redraw is left to TimerFinished, which answers the model's
// onTimerFinished event.
void DropChanceUI::SuccessRewardPay() {
    _dropChance->OnTimerFinished();
}

void DropChanceUI::GiveSkipTimerReward() {
    _dropChance->ReduceTimerByAd();
}

Engine::Button& DropChanceUI::RewardButton() const {
    return rewardButtonStateSkip->RewardButton();
}

Engine::Button& DropChanceUI::RewardButtonCoins() const {
    return rewardButtonStateCoins->RewardButton();
}

// A refused upgrade leaves the panel as it was and plays no click.
void DropChanceUI::OnClickUpgrade() {
    if (!_dropChance->UpgradeProbabilityLevel()) return;
    UpdateInterface();
    PlayClick();
}

void DropChanceUI::OnPayClicked() {
    // The payment must succeed before the timer is ended; a refusal changes nothing here.
    if (!_dropChance->PayInstantUpgrade()) return;
    SuccessRewardPay();
    PlayClick();
}

void DropChanceUI::OnAdSkipTimerClicked() {
    if (IsSkipFree()) {
        // Completed before the redraw, because UpdateInterface chooses between "FREE" and "WATCH
        // AD" from this very flag.
        Training::Instance()->CompleteTraining(TrainingType::FREE_UPGRADE_SKIP);
        UpdateInterface(); // The next skip is no longer free, and the button must say so.
        GiveSkipTimerReward();
    } else {
        WatchAdvert("reward_chest_upgrade", {this, &DropChanceUI::RewardSkip});
    }
    PlayClick();
}

void DropChanceUI::OnRewardCoinsClicked() {
    WatchAdvert("reward_chestmaster_softcurrency", {this, &DropChanceUI::RewardCoins});
    PlayClick();
}

void DropChanceUI::WatchAdvert(const std::string& placement, const Orvelle::SimpleCallback& reward) {
    // The reward is captured by value: the parameter refers to a temporary of the caller, which
    // may be gone when the advert ends.
    const auto onResult = [this, reward](bool success) {
        // Unlocks on failure as well as success. UpdateInterface sets only the upgrade button's
        // interactable state, so without this line the other three would stay locked.
        SetButtonsInteractable(true);
        if (success) {
            reward();
        } else {
            Engine::Log::Info("Пользователь закрыл рекламу или произошла ошибка");
        }
        UpdateInterface(); // Each button by its own rule again.
    };
    // Locked before the advert is requested, so that a result delivered at once still unlocks
    // last, and a second press cannot start another advert.
    SetButtonsInteractable(false);
    AdHandler::Instance()->RewardedAdViewer().ShowRewardedAd({this, onResult}, placement);
}

// Reached only through a watched advert; the free skip calls GiveSkipTimerReward directly.
void DropChanceUI::RewardSkip() {
    GiveSkipTimerReward();
    Engine::Log::Info("Пользователь успешно посмотрел рекламу!");
}

void DropChanceUI::RewardCoins() {
    CurrenciesController::Instance()->Add(CurrencyType::Coin, RewardCoinsAmount);
    Engine::Log::Info("Игрок получил награду: {} монет", RewardCoinsAmount);
}

} // namespace Skyhaul
