#include "monetisation/services/AdvertEvents.h"

#include <fmt/core.h>

#include <algorithm>

namespace BrevantaAnalytics {
namespace {

using namespace BrevantaAds;

std::string TypeText(EAdType type) {
    if (type == EAdType::REWARDED) return "rewarded";
    return type == EAdType::INTER ? "interstitial" : "banner";
}

std::string TextOr(const std::string& text, const char* whenEmpty) {
    return text.empty() ? whenEmpty : text;
}

} // namespace

EventParameters AdvertParameters(const AdInfo& info) {
    return {{"ad_type", TypeText(info.AdType)},
            {"placement", info.Placement},
            {"connection", info.HasInternet ? 1 : 0},
            {"result", info.Availability}};
}

EventParameters DisplayErrorParameters(const MediatedAd& advert, const AdError& error, const AdInfo& info) {
    return {{"network", TextOr(advert.networkName, "unknown")},
            {"error_message", TextOr(error.message, "NULL")},
            {"error_code", ErrorCodeName(error.code)},
            {"ad_load_failure_info", TextOr(error.loadFailureInfo, "NULL")},
            {"placement", info.Placement}};
}

EventParameters LoadParameters(const WaterfallInfo& waterfall, EAdType type) {
    return {{"latency", LatencyBucket(waterfall.latencyMilliseconds)},
            {"waterfall_name", waterfall.testName},
            {"ad_type", TypeText(type)}};
}

std::string LatencyBucket(int milliseconds) {
    constexpr std::array Bounds{1, 5, 10, 15, 20, 25, 30, 40, 50, 60, 90, 120, 180}; // Seconds.
    const auto* const upper = std::ranges::upper_bound(Bounds, milliseconds / 1000);
    if (upper == Bounds.begin()) return fmt::format("<{}", Bounds.front());
    if (upper == Bounds.end()) return fmt::format(">{}", Bounds.back());
    return fmt::format("{}-{}", *std::prev(upper), *upper);
}

} // namespace BrevantaAnalytics
