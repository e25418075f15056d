/*
 * Brings the advert and analytics wrappers up on a stage and turns the analytics file into strings
 * that a test can compare. Start comes first: it waits for the adverts to be ready, then
 * subscribes analytics to them. After that, Note collects answers, and Reports gives each new
 * report in the format that AdvertEvent spells out.
 */
#include "Publisher.h"

#include "app/Game.h"
#include "monetisation/services/AnalyticsManager.h"
#include "monetisation/services/EventReporterComp.h"

#include <nlohmann/json.hpp>

#include <fmt/core.h>
#include <sstream>

namespace Testing {

using BrevantaAds::AdsManager;
using BrevantaAnalytics::AnalyticsManager;

Publisher::Publisher() : stage({.start = Skyhaul::RegisterComponents}) {
    BrevantaAnalytics::EventReporterComp::ActivateService();
}

void Publisher::Start(const std::string& overrides) {
    stage.SpawnJson(R"({"template": "templates/services/publisher", "overrides": )" + overrides + "}");
    AdsManager::Instance().InitMediation();
    EXPECT_FALSE(AdsManager::Ready());
    ASSERT_TRUE(stage.RunUntil(AdsManager::Ready, 1.0f));
    AnalyticsManager::Instance().Init();
    AnalyticsManager::Instance().SubscribeToAdsManager();
    stage.Step(2);
}

AdsManager::Completion Publisher::Note() {
    return [this](bool result) { results.push_back(result); };
}

std::vector<std::string> Publisher::Reports() {
    local.reports.Flush();
    const std::string text = stage.data.Read("analytics.jsonl");
    // Only the bytes past the length seen last time are parsed: after a call that saw 300, a file
    // of 450 yields its last 150.
    std::istringstream lines(text.substr(std::exchange(reportedBytes, text.size())));
    std::vector<std::string> reports;
    for (std::string line; std::getline(lines, line);) {
        // Ordered JSON keeps the parameters as they were written; sorted keys would not match
        // AdvertEvent's fixed order.
        const auto report = nlohmann::ordered_json::parse(line);
        reports.push_back(fmt::format("{} {} {}", report.value("service", ""), report.value("event", ""),
                                      report["parameters"].dump()));
    }
    return reports;
}

std::string Publisher::AdvertEvent(std::string_view kind, std::string_view result, std::string_view type,
                                   std::string_view placement, int connection) {
    return fmt::format(R"(analytics video_ads_{} {{"ad_type":"{}","placement":"{}","connection":{},"result":"{}"}})",
                       kind, type, placement, connection, result);
}

} // namespace Testing
