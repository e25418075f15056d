/*
 * Sends events and advert revenue through the analytics, attribution and impression services and
 * checks the report file, the log and the moment each service starts. Events gather in memory and
 * reach analytics.jsonl on a flush or on quitting; a full file is moved aside to
 * analytics.jsonl.1. As in the advert tests, `conditions` shapes the adverts, and Reports() gives
 * the lines written since its last call.
 */
#include "Publisher.h"

#include "monetisation/ads/AdCustomSettings.h"
#include "monetisation/services/AdvertEvents.h"
#include "monetisation/services/AnalyticsManager.h"
#include "monetisation/services/ImpressionComp.h"
#include "monetisation/services/OutsideServices.h"

namespace BrevantaAnalytics {
namespace {

using namespace testing;
using BrevantaAds::AdsManager;
using Analytics = Testing::Publisher;

TEST_F(Analytics, DropEventsUntilStartedAndStartOnlyOnce) {
    AnalyticsManager::CustomEvent("too_early");
    stage.Spawn("templates/services/publisher");
    AnalyticsManager::CustomEvent("still_too_early");
    // The manager exists since the spawn but takes events only from here on. The two sent before
    // are dropped, not kept for later, and the second Init() does nothing but log an error.
    AnalyticsManager::Instance().Init();
    AnalyticsManager::Instance().Init();
    AnalyticsManager::CustomEvent("bare");
    EXPECT_THAT(Reports(), ElementsAre("analytics bare {}"));
    EXPECT_THAT(stage.log.Errors(),
                ElementsAre(HasSubstr("doesn't exist"), HasSubstr("not initialized"), HasSubstr("second time")));
}

TEST_F(Analytics, HoldEventsBackUntilOneAsksForAFlush) {
    Start();
    AnalyticsManager::RateUs(5);
    EXPECT_EQ(stage.data.Read("analytics.jsonl"), "");
    // The last argument asks for the flush, which also writes the rating held back before it, so
    // the order of events is kept. Quotes and the line break must come out escaped, or the event
    // would no longer be one line of JSON.
    AnalyticsManager::CustomEvent("level_start", {{"name", "World \"1\"\n"}, {"count", 2}, {"a", 0.5}}, true);
    EXPECT_THAT(stage.data.Read("analytics.jsonl"), HasSubstr("level_start"));
    EXPECT_THAT(Reports(), ElementsAre(R"(analytics rate_us {"rate_result":5})",
                                       R"(analytics level_start {"name":"World \"1\"\n","count":2,"a":0.5})"));
    EXPECT_EQ(stage.log.Count("Event: level_start and params: \nname: "), 1);
    EXPECT_EQ(stage.log.Count("Event: rate_us"), 0);
}

TEST_F(Analytics, KeepTheirFileBoundedAndWriteTheRestOnQuitting) {
    Start();
    const std::string filler(1000, 'x');
    // Together over 2 MB, enough to fill the file and have it moved aside. "last" follows without
    // a flush, so quitting has to write it.
    for (int event = 0; event < 2000; ++event) AnalyticsManager::CustomEvent("filler", {{"text", filler}});
    AnalyticsManager::CustomEvent("last");
    stage.Restart();
    EXPECT_THAT(stage.data.Read("analytics.jsonl"), AllOf(SizeIs(Le(ReportFile::SizeLimit)), HasSubstr("last")));
    // Ending in a closed brace and a line break shows that the file was changed between two
    // events, not within one.
    EXPECT_THAT(stage.data.Read("analytics.jsonl.1"), AllOf(SizeIs(Le(ReportFile::SizeLimit)), EndsWith("}\n")));
}

TEST_F(Analytics, SendRevenueToAllThreeServicesAndNeverAKey) {
    // Debug output is switched on because that is where a key would most likely be printed; the
    // loop at the end looks for the keys.
    Start(R"({"AdsManager": {"components": {"MediationComp": {"bShowDebug": true}}},
              "AnalyticsManager": {"components": {"AttributionComp": {"bIsDebug": true}}}})");
    const auto watch = [&](double revenue) {
        // 0.25 has an exact binary form, so it is printed without rounding digits.
        conditions.revenue = revenue;
        AdsManager::ShowRewarded(&asker, Note(), "chest");
        stage.Run(6.0f);
        return Reports();
    };
    EXPECT_THAT(watch(0.25),
                IsSupersetOf({R"(analytics ad_revenue {"revenue":0.25,"currency":"USD"})",
                              R"(attribution ad_revenue {"network":"House","mediation":1,"currency":"USD",)"
                              R"("revenue":0.25,"custom_AdUnitIdentifier":"house-rewarded","ad_type":"Rewarded"})",
                              R"(impressions ad_impression {"ad_platform":"House","ad_source":"House",)"
                              R"("ad_unit_name":"house-rewarded","ad_format":"Rewarded","value":0.25,)"
                              R"("currency":"USD"})"}));
    // An advert that earned nothing is still reported as revenue, but the impression service is
    // left out.
    EXPECT_THAT(watch(0.0), AllOf(Contains(HasSubstr("ad_revenue")), Each(Not(HasSubstr("ad_impression")))));

    const auto settings = BrevantaAds::AdCustomSettings::Shared();
    for (const std::string& key :
         {settings->mediationSdkKey, settings->analyticsKey, settings->attributionDeveloperKey}) {
        EXPECT_EQ(stage.log.Count(key), 0);
        EXPECT_THAT(stage.data.Read("analytics.jsonl"), Not(HasSubstr(key)));
    }
}

TEST_F(Analytics, StartImpressionsFromAFrameOnceTheirCheckSucceeds) {
    using Status = ImpressionService::DependencyStatus;
    struct SlowService final : ImpressionService {
        // A promise gives its future once and throws after that, so the component has to ask one
        // time per service.
        std::future<Status> CheckAndFixDependencies() override { return check.get_future(); }
        void SetCollectionEnabled(bool on) override { collecting = on; }
        void LogEvent(const std::string&, const EventParameters&) override {}

        std::promise<Status> check;
        bool collecting = false;
    };
    // The failure comes first, so that IsInitialized() cannot be true from an earlier success.
    for (const Status status : {Status::OutOfDate, Status::Available}) {
        SlowService service;
        Skyhaul::OutsideServices::Current().impressions = &service;
        stage.SpawnJson(R"({"components": {"ImpressionComp": {}}})");
        stage.Step(3);
        // Another thread delivers the status, and the wait makes sure it is there before the next
        // line. Collection is still off then, as the component acts on the result only in its next
        // frame.
        std::async(std::launch::async, [&] { service.check.set_value(status); }).wait();
        EXPECT_FALSE(service.collecting);
        stage.Step();
        EXPECT_EQ(service.collecting, status == Status::Available);
        EXPECT_EQ(ImpressionComp::IsInitialized(), status == Status::Available);
    }
    EXPECT_THAT(stage.log.Errors(), ElementsAre(HasSubstr("OutOfDate")));
}

TEST_F(Analytics, ReportLoadLatencyInBuckets) {
    conditions.latencyMilliseconds = 7000;
    // An unknown unit makes the interstitial fail to load, so one start yields both a success and
    // a failure, each with its latency.
    BrevantaAds::AdCustomSettings::Shared()->InterstitialID = "unknown";
    Start(R"({"AnalyticsManager": {"components": {"EventReporterComp": {"bSendLatencyEvents": true}}}})");
    EXPECT_THAT(
        Reports(),
        ElementsAre(
            R"(analytics on_ad_loaded {"latency":"5-10","waterfall_name":"Default","ad_type":"rewarded"})",
            R"(analytics on_ad_load_fail {"latency":"5-10","waterfall_name":"Default","ad_type":"interstitial"})"));

    // A bucket includes its lower bound and excludes its upper one: 4999 ms is "1-5", while 5000
    // ms is "5-10". From 180000 ms on there is just ">180".
    const std::pair<int, const char*> buckets[] = {{999, "<1"},         {1000, "1-5"},    {4999, "1-5"},
                                                   {5000, "5-10"},      {39999, "30-40"}, {60000, "60-90"},
                                                   {179999, "120-180"}, {180000, ">180"}};
    for (const auto& [milliseconds, bucket] : buckets) EXPECT_EQ(LatencyBucket(milliseconds), bucket);
}

} // namespace
} // namespace BrevantaAnalytics
