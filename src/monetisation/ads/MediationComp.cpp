/*
 * Runs the advert cycle on top of the ad-mediation service. Init starts the service, whose
 * initialised event sets up the formats enabled in the settings; a set-up subscribes its handlers
 * and then asks for the first advert. After that the handlers keep full-screen adverts in stock:
 * closing or failing to display loads the next one, and a failed load is repeated after a delay
 * through a named message. ShowedInfo is shared by the rewarded handlers to tell a paid showing
 * from a cancelled one. Readiness, show and banner calls have no effect until bInitialized is set
 * at the end of start-up.
 */
#include "monetisation/ads/MediationComp.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "monetisation/ads/AdCustomSettings.h"
#include "monetisation/services/AnalyticsManager.h"
#include "monetisation/services/OutsideServices.h"

namespace BrevantaAds {
namespace {

namespace Log = Engine::Log;

constexpr float ReloadDelay = 3.0f; ///< Seconds after a failed load.
// The two names serve twice: CallLater hands them back to OnMessage, which compares them, and
// RetryLoad prints them in its warning.
constexpr std::string_view LoadRewardedMessage = "LoadRewardedAd";
constexpr std::string_view LoadInterstitialMessage = "LoadInterstitial";

AdMediationService& Service() {
    return *Skyhaul::OutsideServices::Current().adverts;
}

// An empty authored id leaves inUse as it was, so a field that still holds "empty" is sent to the
// service as the ad unit "empty".
void TakeAdUnit(std::string& inUse, const std::string& authored, std::string_view complaintWhenEmpty) {
    if (authored.empty()) {
        Log::Write(Log::Level::Error, complaintWhenEmpty);
    } else {
        inUse = authored;
    }
}

void StartAnalytics() {
    using BrevantaAnalytics::AnalyticsManager;
    if (!AnalyticsManager::Exist()) {
        Log::Error("[Brevanta] Error in initializing Analytics! It doesn't exist on Scene!");
    } else if (AnalyticsManager::Instance().UsesAutoInit()) {
        AnalyticsManager::Instance().Init();
    }
}

} // namespace

void MediationComp::Describe(Engine::Fields& fields) {
    fields("bShowDebug", bShowDebug);
}

void MediationComp::Init(Engine::Asset<AdCustomSettings> settings) {
    // Kept as a member because the initialised handler and the first load of each format read it
    // after Init has returned.
    Settings = std::move(settings);
    // Without a key nothing is subscribed or started, so bInitialized stays false and IsReady
    // keeps answering false.
    if (Settings->mediationSdkKey.empty()) {
        Log::Error("[Brevanta] Cant init SDK with a null SDK key!");
        return;
    }
    // Subscribed before Initialise, so that the announcement is caught however soon the service
    // raises it.
    Service().initialised.Add(this, &MediationComp::OnServiceInitialised);
    Service().SetSdkKey(Settings->mediationSdkKey);
    Service().Initialise();
    Service().SetVerboseLogging(bShowDebug);
}

void MediationComp::OnServiceInitialised(AdMediationService::Configuration /*configuration*/) {
    if (Settings->bShowMediationDebugger) Service().ShowMediationDebugger();
    if (Settings->bUseBanners) SetUpBanners();
    if (Settings->bUseRewardeds) SetUpRewarded();
    if (Settings->bUseInters) SetUpInterstitials();
    Log::Info("[Brevanta] The ad-mediation service is initialized.");
    StartAnalytics();
    // Set last, so that IsReady and the banner calls refuse until the handlers and ad unit ids are
    // in place.
    bInitialized = true;
}

void MediationComp::SetUpRewarded() {
    AdMediationService::Callbacks& on = Service().CallbacksOf(AdFormat::Rewarded);
    // ShowedInfo is filled on load and again on display, so a reward finds a value even if it
    // arrives before the displayed event.
    on.loaded.Add(this, [this](const MediatedAd& advert) {
        onAdLoadedEvent.Raise(true);
        ShowedInfo = advert;
    });
    on.loadFailed.Add(this,
                      [this](const std::string&, const AdError& error) { RetryLoad(LoadRewardedMessage, error); });
    on.displayed.Add(this, [this](const MediatedAd& advert) { ShowedInfo = advert; });
    // Listeners learn of this through onErrorEvent, not onFinishAdsEvent. ShowedInfo is cleared
    // before the reload, because the loaded handler of the next advert fills it again.
    on.displayFailed.Add(this, [this](const MediatedAd& advert, const AdError* error) {
        onErrorEvent.Raise(advert, error, EAdType::REWARDED);
        ShowedInfo.reset();
        LoadRewardedAd();
    });
    // Clearing ShowedInfo here is what tells the hidden handler that the reward has been paid.
    on.rewardReceived.Add(this, [this](const MediatedAd&) {
        onFinishAdsEvent.Raise(ShowedInfo.has_value());
        ShowedInfo.reset();
    });
    // A value still present means that no reward came. Reward then hidden gives listeners a single
    // true; hidden alone gives a single false. This depends on the service raising the reward
    // first.
    on.hidden.Add(this, [this](const MediatedAd&) {
        if (ShowedInfo) CancelRewardedAd();
        LoadRewardedAd();
    });
    LoadRewardedAd();
}

void MediationComp::SetUpInterstitials() {
    AdMediationService::Callbacks& on = Service().CallbacksOf(AdFormat::Interstitial);
    on.loaded.Add(this, [this](const MediatedAd&) { onAdLoadedEvent.Raise(false); });
    on.loadFailed.Add(this,
                      [this](const std::string&, const AdError& error) { RetryLoad(LoadInterstitialMessage, error); });
    on.displayFailed.Add(this, [this](const MediatedAd& advert, const AdError* error) {
        LoadInterstitial();
        onErrorEvent.Raise(advert, error, EAdType::INTER);
        Log::Warning("[Brevanta] An interstitial failed to display.");
    });
    on.hidden.Add(this, [this](const MediatedAd&) {
        // Requested before listeners hear of the dismissal, so the next load is under way whatever
        // they do in response.
        LoadInterstitial();
        onInterDismissedEvent.Raise();
    });
    LoadInterstitial();
}

void MediationComp::SetUpBanners() {
    AdMediationService::Callbacks& on = Service().CallbacksOf(AdFormat::Banner);
    // Both outcomes share one event: a load passes the advert and a null error, a failure a null
    // advert and the error. Listeners must test the pointers, and must not keep them after the
    // call.
    on.loaded.Add(this,
                  [this](const MediatedAd& advert) { onBannerLoadedEvent.Raise(advert.adUnitId, &advert, nullptr); });
    on.loadFailed.Add(this, [this](const std::string& adUnitId, const AdError& error) {
        onBannerLoadedEvent.Raise(adUnitId, nullptr, &error);
    });
    on.revenuePaid.Add(this, [this](const MediatedAd& advert) { onBannerRevenueEvent.Raise(advert.adUnitId, advert); });

    // The id and the handlers come before CreateBanner, which may start loading by itself. A
    // failed banner load is passed on to listeners without a retry from here.
    TakeAdUnit(BannerID, Settings->BannerID, "[Brevanta] Banner ID in Settings is Empty!");
    Service().CreateBanner(BannerID, BannerPosition::BottomCenter);
    Service().SetBannerBackground(BannerID, Settings->BannerBackground);
    OnBannerInitialized.Raise();
}

void MediationComp::LoadRewardedAd() {
    // True on the first call only, so the id is taken from the settings once, and a missing one is
    // logged once, however often loads repeat.
    if (std::exchange(isFirstLoad_rew, false))
        TakeAdUnit(RewardedID, Settings->RewardedID, "[Brevanta] Rewarded ID in Settings is Empty!");
    if (bShowDebug) Log::Info("[Brevanta] Loading a rewarded advert.");
    Service().Load(AdFormat::Rewarded, RewardedID);
}

void MediationComp::LoadInterstitial() {
    if (std::exchange(isFirstLoad_inter, false))
        TakeAdUnit(InterstitialID, Settings->InterstitialID, "[Brevanta] Interstitial ID in Settings is Empty!");
    if (bShowDebug) Log::Info("[Brevanta] Loading an interstitial.");
    Service().Load(AdFormat::Interstitial, InterstitialID);
}

// The name comes back to OnMessage after 3 seconds. Every failure schedules one more attempt, with
// the same delay and no limit on their number.
void MediationComp::RetryLoad(std::string_view loadMessage, const AdError& error) {
    CallLater(loadMessage, ReloadDelay);
    Log::Warning("[Brevanta] {} failed ({}) and will be tried again.", loadMessage, ErrorCodeName(error.code));
}

void MediationComp::OnMessage(std::string_view name) {
    if (name == LoadRewardedMessage) LoadRewardedAd();
    if (name == LoadInterstitialMessage) LoadInterstitial();
}

bool MediationComp::IsReady(bool bIsRewarded) const {
    if (!bInitialized) return false;
    return bIsRewarded ? Service().IsReady(AdFormat::Rewarded, RewardedID)
                       : Service().IsReady(AdFormat::Interstitial, InterstitialID);
}

void MediationComp::ShowRewarded() {
    if (IsReady(true)) Service().Show(AdFormat::Rewarded, RewardedID);
}

bool MediationComp::ShowInterstitial() {
    if (!IsReady(false)) return false;
    Service().Show(AdFormat::Interstitial, InterstitialID);
    return true;
}

// Clearing ShowedInfo keeps a later hidden event from reporting a second cancellation, and makes a
// reward that still arrives count as false.
void MediationComp::CancelRewardedAd() {
    onFinishAdsEvent.Raise(false);
    ShowedInfo.reset();
}

void MediationComp::CancelInterAd() {
    onInterDismissedEvent.Raise();
}

void MediationComp::ShowBanner(BannerPosition position) {
    if (!bInitialized) return;
    Service().MoveBanner(BannerID, position);
    Service().SetBannerShown(BannerID, true);
}

void MediationComp::HideBanner() {
    if (bInitialized) Service().SetBannerShown(BannerID, false);
}

} // namespace BrevantaAds
