#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "monetisation/ads/AdInfo.h"
#include "monetisation/ads/AdMediationService.h"

namespace BrevantaAds {

struct AdCustomSettings;
class MediationComp;

/// The publisher's advert wrapper: shows adverts by placement, one at a time, and tells how each ended.
///
/// After a request that gives `OK`, its callback is told once, and only while `ObjectRef` still exists: true for a
/// finished rewarded advert or a dismissed interstitial. After any other result it is never told.
class AdsManager final : public Engine::Component {
public:
    using EResultCode = BrevantaAds::EResultCode;
    using EAdType = BrevantaAds::EAdType;
    using Completion = Engine::Callback<bool>;

    static constexpr std::string_view Version() { return "1.2.9"; }
    static bool Exist() { return instance; }
    /// Makes one, with an error in the log, when there is none.
    static AdsManager& Instance();
    static void Destroy(bool immediate);

    void InitMediation();
    /// Whether the service has finished starting, with or without an advert.
    static bool Ready();
    static bool HasLoadedAd(EAdType AdType);
    bool HasInternet() const { return bHasInternet; } ///< As the last probe found.

    static EResultCode ShowRewarded(Engine::SceneObject* ObjectRef, Completion OnFinishAds,
                                    const std::string& Placement);
    static EResultCode ShowInter(Engine::SceneObject* ObjectRef, Completion OnAdDismissed,
                                 const std::string& Placement);
    static EResultCode ShowInter(const std::string& Placement) { return ShowInter(nullptr, nullptr, Placement); }
    /// Whether or not interstitials are on, and whatever the cooldown.
    static EResultCode ShowInterForced(Engine::SceneObject* ObjectRef, Completion OnAdDismissed,
                                       const std::string& Placement);
    // These two show the other format when theirs is not loaded, and say whether anything is shown.
    static bool ShowRewardedWithSubstitution(Engine::SceneObject* GO, const Completion& Callback,
                                             const std::string& Placement);
    static bool ShowInterWithSubstitution(Engine::SceneObject* GO, const Completion& Callback,
                                          const std::string& Placement);
    static void ToggleBanner(bool bShow, BannerPosition NewPosition = BannerPosition::BottomCenter);

    static float CooldownLeft(); ///< Seconds until the next interstitial; below 0 when one is allowed.
    static int GetCooldownBetweenInters();
    static void RestartInterstitialCooldown();

    /// Whether the player is in the region that requires the consent flow.
    static bool IsGDPR();
    static void ShowCMPFlow();

    Engine::Event<> OnAdsManagerInitialized;
    Engine::Event<> OnNewRewardedLoaded;
    Engine::Event<const MediatedAd&, const AdError*, const AdInfo&> OnAdDisplayError;
    Engine::Event<const AdInfo&> OnAdAvailable;
    Engine::Event<const AdInfo&> OnAdStarted;
    Engine::Event<const AdInfo&> OnAdShown;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    bool IsLoaded(EAdType type) const;
    bool IsOnCooldown() const;
    EResultCode Request(EAdType type, Engine::SceneObject* instigator, Completion completion,
                        const std::string& placement);
    void ShowAdInner(EAdType type, const std::string& placement);
    void ShowThroughDriver(EAdType type);
    Engine::Routine Ping();

    void OnRewardedFinished(bool finished);
    void OnInterDismissed();
    bool TellInstigator(bool result);
    void OnDisplayError(const MediatedAd& advert, const AdError* error, EAdType type);
    void OnBannerLoaded(const std::string& adUnitId, const MediatedAd* advert, const AdError* error);
    void OnBannerRevenue(const std::string& adUnitId, const MediatedAd& advert);

    static inline Engine::Ref<AdsManager> instance;

    bool bInitializeOnStart = true;
    int CooldownBetweenInterstitials = 30; ///< Seconds.
    bool bUseTermsAndATT = false;
    bool bCanShowBanner = true;
    bool bIntersOn = true;

    Engine::Asset<AdCustomSettings> brevantaSettings;
    Engine::Ref<MediationComp> driver;
    std::optional<AdInfo> CurrentAdInfo;
    Engine::Ref<Engine::SceneObject> AdsInstigatorObj;
    Completion CallbackPending;
    float LastInterShown = 0.0f; ///< The game time at which the cooldown began.
    bool bHasInternet = true;
    bool bReady = false;
};

} // namespace BrevantaAds
