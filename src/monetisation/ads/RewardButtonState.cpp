/*
 * Keeps a reward button's face in step with the wallet: Initialise draws the current ticket count,
 * then subscribes to redraw it on changes.
 */
#include "monetisation/ads/RewardButtonState.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/wallet/CurrenciesController.h"

namespace Skyhaul {

void RewardButtonState::Describe(Engine::Fields& fields) {
    fields("freeGroup", freeGroup);
    fields("ticketGroup", ticketGroup);
    fields("ticketCountText", ticketCountText);
    fields("rewardButton", rewardButton);
}

void RewardButtonState::Initialise() {
    CurrenciesController& wallet = *CurrenciesController::Instance();
    Draw(wallet.GetAmount(CurrencyType::Ticket));
    // Removing first keeps a repeated Initialise from leaving two subscriptions.
    wallet.OnCurrencyChanged.RemoveAll(this);
    wallet.OnCurrencyChanged.Add(this, &RewardButtonState::OnCurrencyChanged);
}

void RewardButtonState::OnCurrencyChanged(CurrencyType type, int amount) {
    if (type == CurrencyType::Ticket) Draw(amount);
}

void RewardButtonState::Draw(int tickets) {
    // The two conditions are opposites, so one group shows at a time: 1 ticket shows "1", 0 shows
    // the free group.
    ticketGroup->SetActive(tickets > 0);
    freeGroup->SetActive(tickets <= 0);
    if (tickets > 0) ticketCountText->SetText(std::to_string(tickets));
}

} // namespace Skyhaul
