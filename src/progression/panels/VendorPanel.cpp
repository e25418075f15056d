/*
 * Runs the sale of upgrades for panels that describe each row as an offer. Offers are added first,
 * FillRows then binds each to its row, and Redraw refreshes them after a sale. A tap leads either
 * to a direct purchase or to an advert, which locks the panel until it ends and then buys for
 * free.
 */
#include "progression/panels/VendorPanel.h"

#include "engine/core/Log.h"
#include "framework/audio/AudioController.h"
#include "monetisation/ads/AdHandler.h"
#include "progression/panels/UpgradeUI.h"
#include "progression/vendors/Ladder.h"

namespace Skyhaul {

using namespace Engine;
namespace Audio = Orvelle::AudioController;

VendorPanel::Standing VendorPanel::StandingOn(const Ladder& ladder, int level) {
    return {level, ladder.Count(), ladder.GetUpgradePrice(level)};
}

void VendorPanel::AddOffer(Offer offer) {
    Govern(offer.row->BuyButton());
    offers.push_back(std::move(offer));
}

void VendorPanel::FillRows() {
    for (const Offer& offer : offers) {
        const auto [level, maxLevel, price] = offer.standing();
        // Each callback holds its own copy of the offer, so it doesn't depend on where `offers`
        // keeps its elements.
        offer.row->Initialise(level, maxLevel, price, {this, [this, offer] { Purchase(offer); }},
                              {this, [this, offer] { PurchaseByAdvert(offer); }});
    }
}

void VendorPanel::Redraw() {
    for (const Offer& offer : offers) {
        const Standing standing = offer.standing();
        offer.row->UpdateUI(standing.level, standing.price);
    }
}

void VendorPanel::ShowOutcome(bool bought) const {
    React(bought ? "Purchase" : "No");
    if (bought) Audio::PlaySound(Audio::Sounds().upgrade, Audio::uiVolume);
}

void VendorPanel::Purchase(const Offer& offer) {
    const bool bought = offer.buy(false);
    if (bought) Redraw();
    ShowOutcome(bought);
}

void VendorPanel::PurchaseByAdvert(const Offer& offer) {
    Log::Info("Улучшение через рекламу!");
    // Only `buy` is copied, so the purchase stays valid for however long the advert runs.
    WatchAdvert(offer.placement, [this, buy = offer.buy](bool watched) {
        // An advert that was not watched to its end never reaches `buy`, and the trader answers as
        // to a refusal.
        ShowOutcome(watched && buy(true));
        // Needed even when nothing was bought: unlocking has turned every button on, and this
        // turns off those the player can't afford.
        Redraw();
        Log::Info("{}", watched ? "Пользователь успешно посмотрел рекламу!"
                                : "Пользователь закрыл рекламу или произошла ошибка");
    });
}

void VendorPanel::WatchAdvert(const std::string& placement, std::function<void(bool)> onEnded) {
    SetLocked(true);
    const auto finish = [this, onEnded = std::move(onEnded)](bool watched) {
        // Unlocks before reporting, so that the Redraw in `onEnded` has the last word on the
        // buttons.
        SetLocked(false);
        onEnded(watched);
    };
    AdHandler::Instance()->RewardedAdViewer().ShowRewardedAd({this, finish}, placement);
    Audio::PlayClick();
}

void VendorPanel::SetLocked(bool locked) {
    SetButtonsInteractable(!locked);
    for (const Offer& offer : offers) offer.row->SetButtonsInteractable(!locked);
}

} // namespace Skyhaul
