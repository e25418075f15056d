/*
 * Answers the mediation interface from local templates and adjustable conditions. Each format has
 * one stock slot, which Load takes from None through Loading to Ready and which Show normally
 * empties. Events are raised through Later, so a caller has returned from its request before the
 * outcome arrives. Initialise must come before any advert, banner or consent dialog, since it
 * loads their templates.
 */
#include "monetisation/ads/house/HouseAdMediation.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/Timer.h"
#include "monetisation/ads/house/HouseAdvert.h"
#include "monetisation/ads/house/HouseBanner.h"
#include "monetisation/ads/house/HouseConsentDialog.h"

namespace BrevantaAds {
namespace {

using Engine::LoadAsset;
using Engine::NameOf;
using Engine::Template;

constexpr std::string_view AdUnitPrefix = "house-"; ///< No other ad unit has anything to load.

/// On the next frame, even while game time stands still.
void Later(Engine::Callback<> callback) {
    Engine::Timer::Once(0.0f, std::move(callback));
}

} // namespace

void HouseAdMediation::Initialise() {
    advertTemplate = LoadAsset<Template>("templates/services/house_advert");
    bannerTemplate = LoadAsset<Template>("templates/services/house_banner");
    consentTemplate = LoadAsset<Template>("templates/services/house_consent");
    // The configuration is read when the event is raised, so conditions changed in the meantime
    // still count.
    Later([this] { initialised.Raise(CurrentConfiguration()); });
}

void HouseAdMediation::ShowMediationDebugger() {
    Engine::Log::Info("[House] One network, which fills every ad unit that begins with \"{}\".", AdUnitPrefix);
}

// onClosed gets a message when there was no dialog to show, and nullopt once the player has
// answered.
void HouseAdMediation::ShowConsentDialog(Engine::Callback<std::optional<std::string>> onClosed) {
    if (!conditions.regionRequiresConsent) {
        Later([onClosed] { onClosed("This region has no consent dialog."); });
        return;
    }
    consentTemplate->Instantiate().GetComponent<HouseConsentDialog>()->Ask([onClosed] { onClosed(std::nullopt); });
}

void HouseAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    // A request for a format that is already loading or ready is dropped without an event,
    // whichever ad unit it names.
    if (StockOf(format) != Stock::None) return;
    StockOf(format) = Stock::Loading;
    Later([=, this] { FinishLoad(format, adUnitId); });
}

void HouseAdMediation::FinishLoad(AdFormat format, const std::string& adUnitId) {
    const MediatedAd found = Describe(format, adUnitId);
    // With failsToLoad off, "house-rewarded" is filled, while "empty" lacks the prefix and ends in
    // NoFill.
    const bool filled = !conditions.failsToLoad && adUnitId.starts_with(AdUnitPrefix);
    if (verbose) Engine::Log::Info("[House] {} advert {}.", NameOf(format), filled ? "loaded" : "not found");
    // Updated before the event, so that a listener can show from loaded, or load again from
    // loadFailed, without being refused.
    StockOf(format) = filled ? Stock::Ready : Stock::None;
    if (filled) {
        CallbacksOf(format).loaded.Raise(found);
    } else {
        CallbacksOf(format).loadFailed.Raise(adUnitId,
                                             {AdErrorCode::NoFill, "No advert was found.", "", found.waterfall});
    }
}

bool HouseAdMediation::IsReady(AdFormat format, const std::string& /*adUnitId*/) const {
    return stock[static_cast<std::size_t>(format)] == Stock::Ready;
}

void HouseAdMediation::Show(AdFormat format, const std::string& adUnitId) {
    const MediatedAd shown = Describe(format, adUnitId);
    const std::optional<AdError> error = TakeDisplayError(format);
    // A failed showing uses up the stock too, unless keepsFailedAdvert is set. The slot is emptied
    // before any event, because MediationComp reloads from displayFailed and hidden, and Load
    // would ignore it otherwise.
    if (!error || !conditions.keepsFailedAdvert) StockOf(format) = Stock::None;
    if (error) {
        // The closure holds its own copy of the error, so the pointer stays valid while listeners
        // run.
        Later([=, this] { CallbacksOf(format).displayFailed.Raise(shown, &*error); });
    } else {
        Present(format, shown);
    }
}

// Queued errors come last, so a showing that fails anyway does not use one up. With one queued,
// Show without stock leaves it there, the next Show of a ready advert takes it, and the one after
// that can succeed.
std::optional<AdError> HouseAdMediation::TakeDisplayError(AdFormat format) {
    if (advert) return AdError{AdErrorCode::FullscreenAdAlreadyShowing, "An advert is already showing."};
    if (StockOf(format) != Stock::Ready) return AdError{AdErrorCode::FullscreenAdNotReady, "No advert is loaded."};
    if (conditions.displayErrors.empty()) return std::nullopt;
    const AdError error = conditions.displayErrors.front();
    conditions.displayErrors.pop_front();
    return error;
}

void HouseAdMediation::Present(AdFormat format, const MediatedAd& shown) {
    const bool rewarded = format == AdFormat::Rewarded;
    advert = advertTemplate->Instantiate().GetComponent<HouseAdvert>();
    // The counter is shared by both full-screen formats, so successive adverts take successive
    // pitches.
    advert->Play(showings++, rewarded, [=, this](bool watched) {
        Later([=, this] {
            // The reward must precede hidden, since MediationComp treats a close without an
            // earlier reward as cancelled.
            if (rewarded && watched) CallbacksOf(format).rewardReceived.Raise(shown);
            CallbacksOf(format).hidden.Raise(shown);
        });
    });
    Later([=, this] {
        CallbacksOf(format).displayed.Raise(shown);
        PayRevenue(format, shown);
    });
}

// An unset revenue raises no event, while one set to 0 does.
void HouseAdMediation::PayRevenue(AdFormat format, const MediatedAd& shown) {
    if (conditions.revenue) CallbacksOf(format).revenuePaid.Raise(shown);
}

void HouseAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    // Made once, inactive, and reused; it stays out of sight until SetBannerShown finds the banner
    // stock Ready.
    if (!banner) banner = bannerTemplate->InstantiateInactive().GetComponent<HouseBanner>();
    banner->MoveTo(position);
    Load(AdFormat::Banner, adUnitId);
}

void HouseAdMediation::SetBannerBackground(const std::string& /*adUnitId*/, Engine::Color color) {
    if (banner) banner->SetBackground(color);
}

void HouseAdMediation::MoveBanner(const std::string& /*adUnitId*/, BannerPosition position) {
    if (banner) banner->MoveTo(position);
}

void HouseAdMediation::SetBannerShown(const std::string& adUnitId, bool shown) {
    // Repeating the present state does nothing, so revenue is paid per change from hidden to
    // shown. A request made before the load has finished is dropped, and the caller has to ask
    // again.
    if (!banner || !IsReady(AdFormat::Banner, adUnitId) || banner->Object().IsActive() == shown) return;
    banner->Object().SetActive(shown);
    if (shown) Later([=, this] { PayRevenue(AdFormat::Banner, Describe(AdFormat::Banner, adUnitId)); });
}

MediatedAd HouseAdMediation::Describe(AdFormat format, const std::string& adUnitId) const {
    return {.adUnitId = adUnitId,
            .networkName = Name(),
            .formatText = std::string(NameOf(format)),
            .revenue = conditions.revenue.value_or(0.0),
            .waterfall = {"Default", conditions.latencyMilliseconds}};
}

} // namespace BrevantaAds
