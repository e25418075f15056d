#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Math.h"

#include <string>

namespace Engine {
class Fields;
}

namespace BrevantaAds {

/// What ties this build to its accounts with the outside services.
struct AdCustomSettings {
    /// content/tuning/AdCustomSettings.json.
    static Engine::Asset<AdCustomSettings> Shared();

    void Describe(Engine::Fields& fields);
    /// Copies every field but `attributionAppID_ios`.
    void Set(const AdCustomSettings& other);

    bool bUseRewardeds = false;
    bool bUseInters = false;
    bool bUseBanners = false;
    bool bShowMediationDebugger = false;
    std::string BannerID;
    std::string InterstitialID;
    std::string RewardedID;
    Engine::Color BannerBackground{0.0f, 0.0f, 0.0f, 1.0f};
    std::string probeUrl; ///< A public page that tells whether the device is connected.

    // For the other mobile platform.
    std::string BannerID_IOS;
    std::string InterstitialID_IOS;
    std::string RewardedID_IOS;
    std::string attributionAppID_ios;

    // Secrets: never log them.
    std::string mediationSdkKey;
    std::string analyticsKey;
    std::string attributionDeveloperKey;
};

} // namespace BrevantaAds
