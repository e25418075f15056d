/*
 * Loads the shared advert settings, lists their fields by name for the content system, and copies
 * one set over another.
 */
#include "monetisation/ads/AdCustomSettings.h"

#include "engine/content/Fields.h"

namespace BrevantaAds {

Engine::Asset<AdCustomSettings> AdCustomSettings::Shared() {
    return Engine::LoadAsset<AdCustomSettings>("tuning/AdCustomSettings");
}

// The quoted names are separate from the member names, so renaming a member leaves its quoted name
// as it was unless both are changed.
void AdCustomSettings::Describe(Engine::Fields& fields) {
    fields("bUseRewardeds", bUseRewardeds);
    fields("bUseInters", bUseInters);
    fields("bUseBanners", bUseBanners);
    fields("bShowMediationDebugger", bShowMediationDebugger);
    fields("BannerID", BannerID);
    fields("InterstitialID", InterstitialID);
    fields("RewardedID", RewardedID);
    fields("BannerBackground", BannerBackground);
    fields("probeUrl", probeUrl);
    fields("BannerID_IOS", BannerID_IOS);
    fields("InterstitialID_IOS", InterstitialID_IOS);
    fields("RewardedID_IOS", RewardedID_IOS);
    fields("attributionAppID_ios", attributionAppID_ios);
    fields("mediationSdkKey", mediationSdkKey);
    fields("analyticsKey", analyticsKey);
    fields("attributionDeveloperKey", attributionDeveloperKey);
}

void AdCustomSettings::Set(const AdCustomSettings& other) {
    // Set aside because the assignment below overwrites the whole struct. Copying it whole means
    // that a field added later is carried over without a change here.
    std::string ownAppId = attributionAppID_ios;
    *this = other;
    attributionAppID_ios = std::move(ownAppId);
}

} // namespace BrevantaAds
