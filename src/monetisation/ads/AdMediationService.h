#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <array>
#include <optional>
#include <string>

namespace BrevantaAds {

enum class AdFormat { Rewarded, Interstitial, Banner, MediumRectangle };
inline constexpr std::size_t FormatCount = 4;

enum class BannerPosition { TopCenter, Centered, BottomCenter };

/// How the search through the advert networks went.
struct WaterfallInfo {
    std::string testName;
    int latencyMilliseconds = 0;
};

/// What the service knows about one advert.
struct MediatedAd {
    std::string adUnitId;
    std::string networkName;
    std::string formatText;
    double revenue = 0.0; ///< US dollars.
    WaterfallInfo waterfall;
};

/// The codes that have a name; the service may give any other.
enum class AdErrorCode {
    Unspecified = -1,
    NoFill = 204,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    ScreensNotKept = -5602, ///< The device destroys an application's screens as soon as they are left.
};

/// The code's name, or its number when it has none.
std::string ErrorCodeName(AdErrorCode code);

struct AdError {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
    std::string loadFailureInfo;
    WaterfallInfo waterfall;
};

/// The outside service that finds, shows and pays for adverts. It calls back on the main thread, on later frames.
class AdMediationService {
public:
    struct Configuration {
        bool regionRequiresConsent = false;
    };

    /// What can happen to the adverts of one format.
    struct Callbacks {
        Engine::Event<const MediatedAd&> loaded;
        Engine::Event<const std::string&, const AdError&> loadFailed; ///< With the ad unit.
        Engine::Event<const MediatedAd&> displayed;
        Engine::Event<const MediatedAd&, const AdError*> displayFailed; ///< The error may be null.
        Engine::Event<const MediatedAd&> rewardReceived;
        Engine::Event<const MediatedAd&> hidden;
        Engine::Event<const MediatedAd&> revenuePaid;
    };

    virtual ~AdMediationService() = default;

    virtual std::string Name() const = 0;
    virtual void SetSdkKey(const std::string& key) = 0; ///< A secret: never logged or stored.
    virtual void Initialise() = 0;
    virtual Configuration CurrentConfiguration() const = 0;
    virtual void SetVerboseLogging(bool on) = 0;
    virtual void ShowMediationDebugger() = 0;
    /// For a user who has been asked before. `onClosed` gets the error, if there was one.
    virtual void ShowConsentDialog(Engine::Callback<std::optional<std::string>> onClosed) = 0;

    // Rewarded and interstitial adverts.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackground(const std::string& adUnitId, Engine::Color color) = 0;
    virtual void MoveBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerShown(const std::string& adUnitId, bool shown) = 0;

    Callbacks& CallbacksOf(AdFormat format) { return callbacks[static_cast<std::size_t>(format)]; }

    /// Listens to the revenue of every format.
    void AddRevenueListener(const Engine::Callback<const MediatedAd&>& listener);

    Engine::Event<Configuration> initialised;

private:
    std::array<Callbacks, FormatCount> callbacks;
};

} // namespace BrevantaAds
