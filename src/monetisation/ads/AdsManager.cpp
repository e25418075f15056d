/*
 * Runs one fullscreen advert at a time from request to ending, through static calls that act on a
 * single instance. A request stores the caller, its callback and the advert's report, then asks
 * the driver to show it. The driver's events come back to the handlers near the end, which release
 * that state, tell the caller and raise the analytics events. Both endings also restart the
 * interstitial cooldown, while banners bypass the stored state. InitMediation must run before
 * adverts are requested, since it starts the driver and joins its events.
 */
#include "monetisation/ads/AdsManager.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Time.h"
#include "monetisation/ads/AdCustomSettings.h"
#include "monetisation/ads/MediationComp.h"
#include "monetisation/services/OutsideServices.h"

namespace BrevantaAds {
namespace {

namespace Log = Engine::Log;
using Engine::SceneObject;

constexpr float ProbeTimeout = 3.0f; ///< Seconds.

bool ExistsOrComplain() {
    if (!AdsManager::Exist()) Log::Error("[Brevanta] Ads Manager doesn't exist!");
    return AdsManager::Exist();
}

// No retry without an error to judge by, nor for the two codes listed here.
bool MayRetry(const AdError* error) {
    return error && error->code != AdErrorCode::FullscreenAdAlreadyShowing &&
           error->code != AdErrorCode::ScreensNotKept;
}

} // namespace

void AdsManager::Describe(Engine::Fields& fields) {
    fields("bInitializeOnStart", bInitializeOnStart);
    fields("CooldownBetweenInterstitials", CooldownBetweenInterstitials, Engine::AtLeast(0));
    fields("bUseTermsAndATT", bUseTermsAndATT);
    fields("bCanShowBanner", bCanShowBanner);
    fields("bIntersOn", bIntersOn);
}

void AdsManager::OnCreate() {
    // The first manager stays and the newcomer goes. Returning here keeps the newcomer from
    // replacing the instance or starting mediation a second time.
    if (instance) {
        Object().Destroy();
        Log::Error("[Brevanta] Two AdsManagers at the same time!");
        return;
    }
    instance = this;
    driver = GetComponent<MediationComp>();
    if (!driver) driver = &Object().AddComponent<MediationComp>();
    if (bInitializeOnStart) InitMediation();
}

AdsManager& AdsManager::Instance() {
    if (instance) return *instance;
    Log::Error("[Brevanta] AdsManager wasn't created yet!");
    return SceneObject::Create("AdsManager").AddComponent<AdsManager>();
}

void AdsManager::Destroy(bool immediate) {
    if (!instance) return;
    // The instance is cleared before the object goes, so Exist is already false while it is being
    // destroyed.
    SceneObject& object = std::exchange(instance, nullptr)->Object();
    immediate ? object.DestroyNow() : object.Destroy();
}

void AdsManager::InitMediation() {
    // Starts the cooldown as if it had just run out. With 30 seconds the value is -30, so at game
    // time 5 the difference is 35 and an interstitial is allowed.
    LastInterShown = -static_cast<float>(CooldownBetweenInterstitials);
    brevantaSettings = AdCustomSettings::Shared();
    driver->Init(brevantaSettings);

    driver->onFinishAdsEvent.Add(this, &AdsManager::OnRewardedFinished);
    driver->onAdLoadedEvent.Add(this, [this](bool isRewarded) {
        if (isRewarded) OnNewRewardedLoaded.Raise();
    });
    driver->onInterDismissedEvent.Add(this, &AdsManager::OnInterDismissed);
    driver->onErrorEvent.Add(this, &AdsManager::OnDisplayError);
    driver->onBannerRevenueEvent.Add(this, &AdsManager::OnBannerRevenue);
    driver->onBannerLoadedEvent.Add(this, &AdsManager::OnBannerLoaded);

    // Marks the wiring as done. Ready also asks the driver, so it can still be false when
    // listeners hear the event below.
    bReady = true;
    OnAdsManagerInitialized.Raise();
}

bool AdsManager::Ready() {
    return instance && instance->bReady && instance->driver && instance->driver->IsInitialized();
}

bool AdsManager::HasLoadedAd(EAdType AdType) {
    if (!instance) return false;
    if (AdType == EAdType::BANNER) {
        Log::Error("[Brevanta] Can't use this for banners!");
        return false;
    }
    // Follows the rules of ShowInter, so a loaded interstitial counts as absent while
    // interstitials are off or cooling down. ShowInterForced ignores both.
    const bool allowed = AdType == EAdType::REWARDED || (instance->bIntersOn && !instance->IsOnCooldown());
    return allowed && instance->IsLoaded(AdType);
}

EResultCode AdsManager::ShowRewarded(SceneObject* ObjectRef, Completion OnFinishAds, const std::string& Placement) {
    if (!ExistsOrComplain()) return EResultCode::ERROR;
    const EResultCode result = instance->Request(EAdType::REWARDED, ObjectRef, std::move(OnFinishAds), Placement);
    // Nothing loaded may mean no connection, so a probe is sent to find out. It does not hold up
    // the result.
    if (result == EResultCode::NOT_LOADED) instance->StartRoutine(instance->Ping());
    return result;
}

EResultCode AdsManager::ShowInter(SceneObject* ObjectRef, Completion OnAdDismissed, const std::string& Placement) {
    if (!ExistsOrComplain()) return EResultCode::ERROR;
    // These checks come before the load check, so switched-off interstitials give ADS_FREE even
    // when nothing is loaded.
    if (!instance->bIntersOn) return EResultCode::ADS_FREE;
    if (instance->IsOnCooldown()) return EResultCode::ON_COOLDOWN;
    return ShowInterForced(ObjectRef, std::move(OnAdDismissed), Placement);
}

EResultCode AdsManager::ShowInterForced(SceneObject* ObjectRef, Completion OnAdDismissed,
                                        const std::string& Placement) {
    if (!instance) return EResultCode::ERROR;
    return instance->Request(EAdType::INTER, ObjectRef, std::move(OnAdDismissed), Placement);
}

bool AdsManager::ShowRewardedWithSubstitution(SceneObject* GO, const Completion& Callback,
                                              const std::string& Placement) {
    if (!GO) return false;
    EResultCode result = ShowRewarded(GO, Callback, Placement);
    // Placement "shop" is reported as "shop_i" when an interstitial stands in. The forced call
    // skips the on/off switch and the cooldown. Callback is copied into each attempt, and an
    // attempt that is not OK never tells it, so it is not told twice.
    if (result == EResultCode::NOT_LOADED) result = ShowInterForced(GO, Callback, Placement + "_i");
    return result == EResultCode::OK;
}

bool AdsManager::ShowInterWithSubstitution(SceneObject* GO, const Completion& Callback, const std::string& Placement) {
    EResultCode result = ShowInter(GO, Callback, Placement);
    if (result == EResultCode::NOT_LOADED) result = ShowRewarded(GO, Callback, Placement + "_r");
    return result == EResultCode::OK;
}

void AdsManager::ToggleBanner(bool bShow, BannerPosition NewPosition) {
    if (!ExistsOrComplain()) return;
    // A request to show while banners are not allowed hides the banner instead of being ignored.
    if (bShow && instance->bCanShowBanner) {
        instance->driver->ShowBanner(NewPosition);
    } else {
        instance->driver->HideBanner();
    }
}

float AdsManager::CooldownLeft() {
    if (!instance) return -1.0f;
    // Shown at 100 with a cooldown of 30, at 112 there are 18 seconds left. At exactly 0
    // IsOnCooldown still holds, so only a value below 0 allows an advert.
    return instance->LastInterShown + static_cast<float>(instance->CooldownBetweenInterstitials) - Engine::Time::Now();
}

int AdsManager::GetCooldownBetweenInters() {
    return instance ? instance->CooldownBetweenInterstitials : 0;
}

void AdsManager::RestartInterstitialCooldown() {
    // The count is 0 without a manager, so this test also guards the pointer. A cooldown of 0 is
    // not restarted, because IsOnCooldown would then hold for the rest of the frame.
    if (GetCooldownBetweenInters() >= 1) instance->LastInterShown = Engine::Time::Now();
}

bool AdsManager::IsGDPR() {
    // Also false before the service is ready, so an early false does not settle the question of
    // the region.
    return Ready() && Skyhaul::OutsideServices::Current().adverts->CurrentConfiguration().regionRequiresConsent;
}

void AdsManager::ShowCMPFlow() {
    if (!Ready()) return;
    Skyhaul::OutsideServices::Current().adverts->ShowConsentDialog([](const std::optional<std::string>& error) {
        if (error) Log::Error("[Brevanta] {}", *error);
    });
}

bool AdsManager::IsLoaded(EAdType type) const {
    // Anything but REWARDED is asked about as an interstitial, which is why HasLoadedAd turns
    // banners away first.
    return driver->IsReady(type == EAdType::REWARDED);
}

bool AdsManager::IsOnCooldown() const {
    return Engine::Time::Now() - LastInterShown <= static_cast<float>(CooldownBetweenInterstitials);
}

EResultCode AdsManager::Request(EAdType type, SceneObject* instigator, Completion completion,
                                const std::string& placement) {
    // Checked before anything is stored, so a refused request leaves the pending caller and
    // callback alone.
    if (!IsLoaded(type)) return EResultCode::NOT_LOADED;
    AdsInstigatorObj = instigator;
    CallbackPending = std::move(completion);
    ShowAdInner(type, placement);
    return EResultCode::OK;
}

void AdsManager::ShowAdInner(EAdType type, const std::string& placement) {
    const AdInfo info{placement, type};
    // Stored before the driver is called, because the ending and error handlers read it. The
    // events get the local copy, which stays valid whatever happens to the stored one.
    CurrentAdInfo = info;
    OnAdAvailable.Raise(info);
    OnAdStarted.Raise(info);
    ShowThroughDriver(type);
}

void AdsManager::ShowThroughDriver(EAdType type) {
    if (type == EAdType::REWARDED) driver->ShowRewarded();
    if (type == EAdType::INTER) driver->ShowInterstitial();
}

// Polls the web request once a frame until it succeeds, fails or times out. The request lives in
// the routine, so it lasts across the waits.
Engine::Routine AdsManager::Ping() {
    using Result = Engine::WebRequest::Result;
    const Engine::WebRequest request(AdCustomSettings::Shared()->probeUrl, ProbeTimeout);
    do {
        co_await Engine::NextFrame();
    } while (request.Poll() == Result::InProgress);

    const bool connected = request.Poll() == Result::Success;
    if (!connected) Log::Warning("[Brevanta] Some problem with connection.");
    if (CurrentAdInfo) {
        CurrentAdInfo->Availability = "not_available";
        CurrentAdInfo->HasInternet = connected;
        OnAdAvailable.Raise(*CurrentAdInfo);
    }
    // Kept for HasInternet and for the banner reports, which carry it until the next probe.
    bHasInternet = connected;
}

// Both endings let go of the current advert before they call back, since the callback may ask for the next one.

void AdsManager::OnRewardedFinished(bool finished) {
    std::optional<AdInfo> ended = std::exchange(CurrentAdInfo, std::nullopt);
    if (!TellInstigator(finished)) Log::Error("[Brevanta] Ads Instigator was destroyed or nulled");
    if (!ended) return;
    // The report uses the released copy, since the callback may by now have stored a new advert. A
    // cancelled advert is still reported as shown and still restarts the cooldown.
    ended->Availability = finished ? "watched" : "canceled";
    OnAdShown.Raise(*ended);
    RestartInterstitialCooldown();
}

void AdsManager::OnInterDismissed() {
    const std::optional<AdInfo> ended = std::exchange(CurrentAdInfo, std::nullopt);
    // A dismissed interstitial counts as success. The answer is ignored, because ShowInter has an
    // overload that passes no object to tell.
    TellInstigator(true);
    RestartInterstitialCooldown();
    if (ended) OnAdShown.Raise(*ended);
}

/// False when nobody is left to tell.
bool AdsManager::TellInstigator(bool result) {
    // Callback and object are both released before the call, so a request made inside the callback
    // can store its own. When the object is gone, the callback is dropped unheard.
    const Completion completion = std::exchange(CallbackPending, nullptr);
    if (!std::exchange(AdsInstigatorObj, nullptr)) return false;
    completion(result);
    return true;
}

void AdsManager::OnDisplayError(const MediatedAd& advert, const AdError* error, EAdType type) {
    OnAdDisplayError.Raise(advert, error, CurrentAdInfo.value_or(AdInfo{"unknown", type}));

    const bool rewarded = type == EAdType::REWARDED;
    // Tries again only with another advert loaded and a request still open; a rewarded one also
    // needs its callback pending. The retry goes straight to the driver, so OnAdStarted is not
    // raised again for the same request. Otherwise the driver is told to cancel.
    if (MayRetry(error) && IsLoaded(type) && CurrentAdInfo && (!rewarded || CallbackPending)) {
        CurrentAdInfo->Availability = "waited";
        OnAdAvailable.Raise(*CurrentAdInfo);
        ShowThroughDriver(type);
    } else if (rewarded) {
        driver->CancelRewardedAd();
    } else {
        driver->CancelInterAd();
    }
}

void AdsManager::OnBannerLoaded(const std::string& /*adUnitId*/, const MediatedAd* advert, const AdError* /*error*/) {
    // A null advert means that the load failed. Banners build their own report here and leave
    // CurrentAdInfo to the fullscreen advert.
    const AdInfo info{"banner", EAdType::BANNER, bHasInternet, advert ? "available" : "not_available"};
    OnAdAvailable.Raise(info);
    if (advert && bCanShowBanner) OnAdStarted.Raise(info);
}

void AdsManager::OnBannerRevenue(const std::string& /*adUnitId*/, const MediatedAd& /*advert*/) {
    // For banners OnAdShown follows revenue, not an ending, so one banner can raise it repeatedly.
    OnAdShown.Raise({"banner", EAdType::BANNER, bHasInternet});
}

} // namespace BrevantaAds
