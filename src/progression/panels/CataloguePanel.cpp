/*
 * Runs the two-page panel that concrete vendors build on. Open wires the picker, the page switches
 * and the coin advert, and gives the picker CheckAvailability to call after each view. Refreshing
 * the picker views the same entry again, so one call after a purchase or an advert brings the
 * price, the locks and the buttons here up to date. TeachPurchase relies on a picker that Open has
 * already initialised.
 */
#include "progression/panels/CataloguePanel.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioController.h"
#include "monetisation/ads/RewardButtonState.h"
#include "progression/panels/EntryPicker.h"
#include "progression/vendors/CatalogueEntry.h"
#include "progression/vendors/CatalogueVendor.h"
#include "shell/wallet/CurrenciesController.h"

namespace Skyhaul {

using namespace Engine;

namespace {

constexpr int LESSON_ENTRY = 0;
constexpr Color LOCKED_LABEL{0.5f, 0.5f, 0.5f, 1.0f};

} // namespace

void CataloguePanel::Describe(Fields& fields) {
    VendorPanel::Describe(fields);
    fields("upgradePanel", upgradePanel);
    fields("switchToUpgradeButton", switchToUpgradeButton);
    fields("upgradesButtonText", upgradesButtonText);
    fields("rewardButtonState", rewardButtonState);
    fields("rewardButtonText", rewardButtonText);
}

void CataloguePanel::Open(CatalogueVendor& vendor, std::string coinAdvert, std::function<bool(int)> buyEntry) {
    ShowUpgradePage(false);
    // The index is read when the purchase runs, not when the panel opens, so it is the entry on
    // view that gets bought. The refresh follows the purchase, so that a newly owned entry loses
    // its price and lock.
    const auto purchase = [this, buyEntry = std::move(buyEntry)] {
        ShowOutcome(buyEntry(ViewedIndex()));
        picker->RefreshUI();
    };
    picker->Initialise(vendor, {this, &CataloguePanel::CheckAvailability}, {this, purchase});

    rewardButtonText->SetText(fmt::format("+{0}", RewardCoinsAmount));
    rewardButtonState->Initialise();
    Button& coinButton = rewardButtonState->RewardButton();
    coinButton.OnClick.Add(this, [this, placement = std::move(coinAdvert)] { WatchCoinAdvert(placement); });
    switchToPickerButton->OnClick.Add(this, &CataloguePanel::SwitchToPicker);
    switchToUpgradeButton->OnClick.Add(this, &CataloguePanel::SwitchToUpgrades);
    Govern(coinButton);
    Govern(*switchToPickerButton);
    Govern(*switchToUpgradeButton);
}

// Views the entry first, because the price is taken from whichever one is on view. With a price of
// 100 and 30 coins, 70 are missing; the number is negative when the player has more than enough.
void CataloguePanel::TeachPurchase(TrainingType step) {
    if (IsLearnt(step)) return;

    picker->View(LESSON_ENTRY);
    const int price = picker->ViewedEntry().Price();
    const int missing = price - CurrenciesController::Instance()->GetAmount(CurrencyType::Coin);
    const bool payable = CanPayInLesson(step, CurrencyType::Coin, price, missing);
    // Redraws after the payment check, which may have changed the balance that decides whether the
    // button can be pressed.
    picker->RefreshUI();
    picker->EnableOnly(LESSON_ENTRY);
    if (!payable) return LeadOut();

    LeadTo(picker->SelectedButton(), [this, step] {
        FinishLesson(step);
        // Comes after FinishLesson, so that the button ends up barred whatever that call does to
        // it.
        picker->SelectedButton().SetInteractable(false);
    });
}

int CataloguePanel::ViewedIndex() const {
    return picker->SelectedIndex();
}

void CataloguePanel::ShowUpgradePage(bool shown) {
    pickerPage->SetActive(!shown);
    upgradePanel->SetActive(shown);
}

void CataloguePanel::SwitchToPicker() {
    ShowUpgradePage(false);
    Orvelle::AudioController::PlayClick();
}

void CataloguePanel::SwitchToUpgrades() {
    // The rows depend on the entry being viewed, which may have changed since they were last
    // filled, so they are refilled before the page shows.
    FillRows();
    ShowUpgradePage(true);
    Orvelle::AudioController::PlayClick();
}

void CataloguePanel::CheckAvailability() {
    const CatalogueEntry& entry = picker->ViewedEntry();
    entryName->SetText(entry.Title());
    switchToUpgradeButton->SetInteractable(entry.Unlock());
    upgradesButtonText->SetColor(entry.Unlock() ? White : LOCKED_LABEL);
    // The advert is offered just for an entry that is locked and too dear. At a price of 500 with
    // 400 coins it shows; the reward makes 525, and the refresh then hides it.
    rewardButtonState->RewardButton().Object().SetActive(!entry.Unlock() && !Vendor::CanAfford(entry.Price()));
}

void CataloguePanel::WatchCoinAdvert(const std::string& placement) {
    Log::Info("Фиксированное количество монет за рекламу!");
    WatchAdvert(placement, [this](bool watched) {
        if (watched) {
            Vendor::AddCoins(RewardCoinsAmount);
            Log::Info("Игрок получил награду: {0} монет", RewardCoinsAmount);
        } else {
            Log::Info("Пользователь не завершил просмотр рекламы.");
        }
        // Runs whether or not the advert was watched to the end.
        picker->RefreshUI();
    });
}

} // namespace Skyhaul
