#pragma once

namespace BrevantaAds {
class AdMediationService;
}

namespace BrevantaAnalytics {
class AnalyticsService;
class AttributionService;
class ImpressionService;
} // namespace BrevantaAnalytics

namespace Skyhaul {

class SocialService;

/// The services behind the publisher's wrappers. Each run begins with the local stand-ins; to use a real service,
/// point its entry at it before the game is started. None is ever null.
struct OutsideServices {
    static OutsideServices& Current();
    OutsideServices();

    BrevantaAds::AdMediationService* adverts;
    BrevantaAnalytics::AnalyticsService* analytics;
    BrevantaAnalytics::AttributionService* attribution;
    BrevantaAnalytics::ImpressionService* impressions;
    SocialService* social;
};

} // namespace Skyhaul
