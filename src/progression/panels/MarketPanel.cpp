/*
 * Turns the hero's carried money into coins and sells capacity from the same panel. Initialise
 * finds the market and the hero's inventory, and each change after that ends in Redraw, which
 * shows the wads, their worth in coins and the state of the buttons. Since an exchange alters what
 * the player can afford, Redraw also refreshes the upgrade rows through the base class. The
 * tutorial leads from the exchange to the capacity upgrade.
 */
#include "progression/panels/MarketPanel.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioController.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/CharacterInteraction.h"
#include "progression/panels/UpgradeUI.h"
#include "progression/vendors/Market.h"
#include "progression/vendors/points/InteractMarket.h"

namespace Skyhaul {

using namespace Engine;
namespace Audio = Orvelle::AudioController;

void MarketPanel::Describe(Fields& fields) {
    VendorPanel::Describe(fields);
    fields("capacityUpgradeUI", capacityUpgradeUI);
    fields("moneyCountTMP", moneyCountTMP);
    fields("coinCountTMP", coinCountTMP);
    fields("exchangeButton", exchangeButton);
}

void MarketPanel::Initialise(InteractBase& opener) {
    const auto* interactMarket =
        Attach<InteractMarket>(opener, "InteractBase не является InteractMarket в InteractMarket.");
    if (!interactMarket) return;
    Greet(interactMarket->TraderAnimator());

    Market* market = Market::Instance();
    if (!market) return Log::Error("Market.Instance не установлен.");
    const CharacterBehaviour* hero = CharacterBehaviour::Instance();
    if (!hero) return Log::Error("MoneyInventory не найден.");
    // Redraw and Exchange both read this pointer, so it is set before the button is wired and
    // before the first Redraw.
    moneyInventory = &hero->Interaction().MoneyInventory();

    Govern(*exchangeButton);
    exchangeButton->OnClick.Add(this, &MarketPanel::Exchange);
    AddOffer({capacityUpgradeUI, "reward_market_capacity",
              [market] { return StandingOn(market->MoneyCapacityUpgrades(), market->CurrentCapacityLevel()); },
              [market](bool free) { return market->BuyCapacityUpgrade(free); }});
    // FillRows gives the row its top level and its callbacks; Redraw only updates level and price,
    // so it can't stand in for it.
    FillRows();
    Redraw();
}

void MarketPanel::Activate() {
    Market::PlayerInteractMarket();
    if (!IsLearnt(TrainingType::MARKET_EXCHANGE)) {
        LeadTo(*exchangeButton, {this, &MarketPanel::TeachCapacity});
    } else if (!IsLearnt(TrainingType::RESCUE_HOSTAGE)) {
        // Between the two lessons capacity is not for sale, even to a player with the coins. This
        // must run after Initialise, whose drawing of the row sets the same button by price.
        capacityUpgradeUI->BuyButton().SetInteractable(false);
    }
}

void MarketPanel::TeachCapacity() {
    // The exchange counts as learnt as soon as its button is tapped; the capacity step is learnt
    // separately, at its own tap.
    Learn(TrainingType::MARKET_EXCHANGE);
    LeadTo(capacityUpgradeUI->BuyButton(), [this] { FinishLesson(TrainingType::MARKET_UPGRADE_CAPACITY); });
}

void MarketPanel::Redraw() {
    if (!moneyInventory) return Log::Error("MoneyInventory не установлен.");
    const int wads = moneyInventory->CurrentMoneySlots();
    moneyCountTMP->SetText(std::to_string(wads));
    // The preview and the payment in Exchange both come from CoinsFor, so the player gets the sum
    // he was shown.
    coinCountTMP->SetText(std::to_string(Market::CoinsFor(wads)));
    exchangeButton->SetInteractable(wads > 0);
    // Runs the base version as well, because purchases and adverts call this override in its
    // place.
    VendorPanel::Redraw();
}

void MarketPanel::Exchange() {
    const int wads = moneyInventory->CurrentMoneySlots();
    // Redraw turns the button off at zero wads, but LeadTo turns it on whatever the count, so an
    // empty tap can still arrive here.
    if (wads <= 0) {
        React("No");
        return Log::Info("Нет пачек денег для обмена.");
    }
    const int coins = Market::CoinsFor(wads);
    Market::AddCoins(coins);
    moneyInventory->ResetMoneySlots();

    // Comes after both the payment and the reset, so it shows zero wads, turns the exchange off
    // and weighs the upgrade price against the new balance.
    Redraw();
    React("Purchase");
    Audio::PlaySound(Audio::Sounds().exchange, Audio::uiVolume);
    Log::Info("Обмен успешно завершён. Получено монет: {0}.", coins);
}

} // namespace Skyhaul
