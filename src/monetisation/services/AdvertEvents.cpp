/*
 * Turns advert records into the named parameters that analytics events carry. AnalyticsManager
 * uses the general list for availability, start and watch events, and the error list for display
 * failures. Load events describe their waterfall and give the latency as a range instead of an
 * exact number. The functions keep no state, so they can be called in any order.
 */
#include "monetisation/services/AdvertEvents.h"

#include <algorithm>
#include <array>

namespace BrevantaAnalytics {
namespace {

using namespace BrevantaAds;

// Any type other than rewarded or interstitial is reported as a banner, so a new type needs its
// own case here.
std::string TypeText(EAdType type) {
    if (type == EAdType::REWARDED) return "rewarded";
    return type == EAdType::INTER ? "interstitial" : "banner";
}

// Puts a visible word in place of an empty text, so that the parameter is never blank in the
// report.
std::string TextOr(const std::string& text, const char* whenEmpty) {
    return text.empty() ? whenEmpty : text;
}

} // namespace

EventParameters AdvertParameters(const AdInfo& info) {
    // The connection goes out as the number 1 or 0, not as a truth value.
    return {{"ad_type", TypeText(info.AdType)},
            {"placement", info.Placement},
            {"connection", info.HasInternet ? 1 : 0},
            {"result", info.Availability}};
}

// The placement is passed on as it is, even when empty, unlike the network and the error texts.
EventParameters DisplayErrorParameters(const MediatedAd& advert, const AdError& error, const AdInfo& info) {
    return {{"network", TextOr(advert.networkName, "unknown")},
            {"error_message", TextOr(error.message, "NULL")},
            {"error_code", ErrorCodeName(error.code)},
            {"ad_load_failure_info", TextOr(error.loadFailureInfo, "NULL")},
            {"placement", info.Placement}};
}

EventParameters LoadParameters(const WaterfallInfo& waterfall, EAdType type) {
    // Ranges keep the number of distinct latency values small: 13 bounded ones and the open last
    // one.
    return {{"latency", LatencyBucket(waterfall.latencyMilliseconds)},
            {"waterfall_name", waterfall.testName},
            {"ad_type", TypeText(type)}};
}

std::string LatencyBucket(int milliseconds) {
    struct Bucket {
        // The bound itself belongs to the next range.
        int below; ///< Milliseconds.
        const char* text;
    };
    // Must stay in ascending order, because the search takes the first bound above the value. For
    // 7200 the bounds 1000 and 5000 fail and 10000 fits, giving "5-10"; exactly 5000 gives "5-10"
    // too. A negative value lands in "<1".
    constexpr std::array<Bucket, 13> Buckets{{{1000, "<1"},
                                              {5000, "1-5"},
                                              {10000, "5-10"},
                                              {15000, "10-15"},
                                              {20000, "15-20"},
                                              {25000, "20-25"},
                                              {30000, "25-30"},
                                              {40000, "30-40"},
                                              {50000, "40-50"},
                                              {60000, "50-60"},
                                              {90000, "60-90"},
                                              {120000, "90-120"},
                                              {180000, "120-180"}}};
    const auto* const bucket =
        std::ranges::find_if(Buckets, [&](const Bucket& each) { return milliseconds < each.below; });
    // No bound fits from 180000 upwards, so exactly 180 seconds already reads ">180".
    return bucket == Buckets.end() ? ">180" : bucket->text;
}

} // namespace BrevantaAnalytics
