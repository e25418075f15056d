#pragma once

#include "monetisation/ads/AdInfo.h"
#include "monetisation/ads/AdMediationService.h"
#include "monetisation/services/EventParameters.h"

/// How adverts are described to analytics.
namespace BrevantaAnalytics {

inline constexpr const char* RevenueCurrency = "USD";

EventParameters AdvertParameters(const BrevantaAds::AdInfo& info);
EventParameters DisplayErrorParameters(const BrevantaAds::MediatedAd& advert, const BrevantaAds::AdError& error,
                                       const BrevantaAds::AdInfo& info);
EventParameters LoadParameters(const BrevantaAds::WaterfallInfo& waterfall, BrevantaAds::EAdType type);

/// The range of seconds that a latency falls in: "<1", "1-5" and so on up to ">180".
std::string LatencyBucket(int milliseconds);

} // namespace BrevantaAnalytics
