/*
 * Shows the wallet's amounts as text and the carried money as a bar. Coins and keys arrive through
 * the controller's change event once AddListeners has subscribed; the money slots are set by a
 * direct call.
 */
#include "shell/hud/CurrenciesPageUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/wallet/CurrenciesController.h"

#include <fmt/core.h>

namespace Skyhaul {

void CurrenciesPageUI::Describe(Engine::Fields& fields) {
    fields("coinsCountTMP", coinsCountTMP);
    fields("keysCountTMP", keysCountTMP);
    fields("moneySlots", moneySlots);
    fields("slotsTMP", slotsTMP);
}

void CurrenciesPageUI::AddListeners(CurrenciesController* currenciesController) {
    // Kept so that RemoveListeners can unsubscribe from the same controller; null means no
    // subscription.
    _currenciesController = currenciesController;
    if (_currenciesController) _currenciesController->OnCurrencyChanged.Add(this, &CurrenciesPageUI::UpdateCurrency);
}

void CurrenciesPageUI::RemoveListeners() {
    if (_currenciesController) _currenciesController->OnCurrencyChanged.RemoveAll(this);
}

// `value` replaces the displayed number, and other currency types are ignored.
void CurrenciesPageUI::UpdateCurrency(CurrencyType type, int value) {
    if (type == CurrencyType::Coin) coinsCountTMP->SetText(std::to_string(value));
    if (type == CurrencyType::Key) keysCountTMP->SetText(std::to_string(value));
}

void CurrenciesPageUI::UpdateMoneySlots(int currentSlots, int maxSlots) {
    // 3 of 4 slots give 0.75; the casts avoid integer division, and a maximum of 0 gives an empty
    // bar.
    moneySlots->SetValue(maxSlots > 0 ? static_cast<float>(currentSlots) / static_cast<float>(maxSlots) : 0.0f);
    slotsTMP->SetText(fmt::format("{}/{}", currentSlots, maxSlots));
}

} // namespace Skyhaul
