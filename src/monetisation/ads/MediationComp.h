#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "monetisation/ads/AdInfo.h"
#include "monetisation/ads/AdMediationService.h"

namespace BrevantaAds {

struct AdCustomSettings;

/// The advert wrapper's driver: starts the ad-mediation service and keeps one advert of each format loaded.
class MediationComp final : public Engine::Component {
public:
    void Init(Engine::Asset<AdCustomSettings> settings);
    bool IsInitialized() const { return bInitialized; }

    bool IsReady(bool bIsRewarded) const;
    void ShowRewarded();
    bool ShowInterstitial(); ///< False when none was ready.
    void CancelRewardedAd();
    void CancelInterAd();

    void ShowBanner(BannerPosition position);
    void HideBanner();

    Engine::Event<bool> onFinishAdsEvent; ///< Whether the reward was earned.
    Engine::Event<const MediatedAd&, const AdError*, EAdType> onErrorEvent;
    Engine::Event<> onInterDismissedEvent;
    Engine::Event<> OnBannerInitialized;
    Engine::Event<bool> onAdLoadedEvent; ///< Whether it is a rewarded one.
    /// The ad unit, and either the advert or the error.
    Engine::Event<const std::string&, const MediatedAd*, const AdError*> onBannerLoadedEvent;
    Engine::Event<const std::string&, const MediatedAd&> onBannerRevenueEvent;

private:
    void Describe(Engine::Fields& fields) override;
    void OnMessage(std::string_view name) override;

    void OnServiceInitialised(AdMediationService::Configuration configuration);
    void SetUpRewarded();
    void SetUpInterstitials();
    void SetUpBanners();
    void LoadRewardedAd();
    void LoadInterstitial();
    void RetryLoad(std::string_view loadMessage, const AdError& error);

    Engine::Asset<AdCustomSettings> Settings;
    std::optional<MediatedAd> ShowedInfo; ///< The rewarded advert that has not paid its reward yet.
    std::string RewardedID = "empty";
    std::string BannerID = "empty";
    std::string InterstitialID = "empty";
    bool bInitialized = false;
    bool bShowDebug = false;
    bool isFirstLoad_inter = true;
    bool isFirstLoad_rew = true;
};

} // namespace BrevantaAds
