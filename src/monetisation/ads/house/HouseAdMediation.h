#pragma once

#include "engine/content/Asset.h"
#include "monetisation/ads/AdMediationService.h"

#include <deque>

namespace Engine {
class Template;
}

namespace BrevantaAds {

class HouseAdvert;
class HouseBanner;

/// Stands in for an ad-mediation service with adverts for the game's own shops. It uses no network.
class HouseAdMediation final : public AdMediationService {
public:
    /// How it behaves; a test may change any of it at any time.
    struct Conditions {
        bool failsToLoad = false;
        std::deque<AdError> displayErrors; ///< The next showings fail with these, one each.
        bool keepsFailedAdvert = false;    ///< An advert that failed to display is still ready afterwards.
        std::optional<double> revenue;     ///< When set, paid for each showing.
        int latencyMilliseconds = 40;
        bool regionRequiresConsent = false;
    };

    std::string Name() const override { return "House"; }
    void SetSdkKey(const std::string& /*key*/) override {}
    void Initialise() override;
    Configuration CurrentConfiguration() const override { return {conditions.regionRequiresConsent}; }
    void SetVerboseLogging(bool on) override { verbose = on; }
    void ShowMediationDebugger() override;
    void ShowConsentDialog(Engine::Callback<std::optional<std::string>> onClosed) override;

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackground(const std::string& adUnitId, Engine::Color color) override;
    void MoveBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerShown(const std::string& adUnitId, bool shown) override;

    /// Whether a full-screen advert covers the game.
    bool IsShowing() const { return advert; }

    Conditions conditions;

private:
    enum class Stock { None, Loading, Ready };

    void FinishLoad(AdFormat format, const std::string& adUnitId);
    std::optional<AdError> TakeDisplayError(AdFormat format);
    void Present(AdFormat format, const MediatedAd& shown);
    void PayRevenue(AdFormat format, const MediatedAd& shown);
    MediatedAd Describe(AdFormat format, const std::string& adUnitId) const;
    Stock& StockOf(AdFormat format) { return stock[static_cast<std::size_t>(format)]; }

    Engine::Asset<Engine::Template> advertTemplate;
    Engine::Asset<Engine::Template> bannerTemplate;
    Engine::Asset<Engine::Template> consentTemplate;
    Engine::Ref<HouseAdvert> advert;
    Engine::Ref<HouseBanner> banner;
    std::array<Stock, FormatCount> stock{};
    std::size_t showings = 0;
    bool verbose = false;
};

} // namespace BrevantaAds
