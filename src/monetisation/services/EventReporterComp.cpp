/*
 * Forwards analytics events, advert revenue and a profile attribute to the current analytics
 * service. ActivateService configures that service; Init then subscribes the component to the
 * mediation callbacks of three advert formats. Revenue callbacks go straight to the service, while
 * load results pass through SendCustomEvent. Events travel as JSON, and the device log gets the
 * same parameters as plain lines.
 */
#include "monetisation/services/EventReporterComp.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "monetisation/ads/AdCustomSettings.h"
#include "monetisation/services/AdvertEvents.h"
#include "monetisation/services/AnalyticsService.h"
#include "monetisation/services/OutsideServices.h"

namespace BrevantaAnalytics {
namespace {

using namespace BrevantaAds;

// Looked up on each call, so a service swapped into OutsideServices is used from then on.
AnalyticsService& Service() {
    return *Skyhaul::OutsideServices::Current().analytics;
}

void LogEvent(const std::string& eventName, const EventParameters& parameters) {
    std::string lines;
    for (const EventParameter& parameter : parameters) {
        // The generic lambda lets one format string print a string, an int or a double.
        std::visit([&](const auto& value) { lines += fmt::format("\n{}: {}", parameter.key, value); }, parameter.value);
    }
    Engine::Log::Info("Event: {} and params: {}", eventName, lines);
}

} // namespace

void EventReporterComp::ActivateService() {
    Service().Activate({.key = AdCustomSettings::Shared()->analyticsKey,
                        .crashReporting = true,
                        .sessionTimeout = 300,
                        .locationTracking = false,
                        .logs = false,
                        .firstActivationAsUpdate = false,
                        .dataSending = true});
}

void EventReporterComp::Describe(Engine::Fields& fields) {
    fields("bSendAdRevenue", bSendAdRevenue);
    fields("bSendLatencyEvents", bSendLatencyEvents);
    fields("bLogEventsOnDevice", bLogEventsOnDevice);
}

void EventReporterComp::Init() {
    ListenTo(AdFormat::Rewarded, EAdType::REWARDED);
    ListenTo(AdFormat::Interstitial, EAdType::INTER);
    ListenTo(AdFormat::Banner, EAdType::BANNER);
}

void EventReporterComp::ListenTo(AdFormat format, EAdType type) {
    AdMediationService::Callbacks& on = Skyhaul::OutsideServices::Current().adverts->CallbacksOf(format);
    // Both switches are tested once, at subscription, so changing them after Init neither adds nor
    // removes a callback.
    if (bSendAdRevenue) {
        on.revenuePaid.Add(
            this, [](const MediatedAd& advert) { Service().ReportAdRevenue(advert.revenue, RevenueCurrency); });
    }
    if (!bSendLatencyEvents) return;
    // The type is captured by value, as ListenTo has returned before the callback runs.
    on.loaded.Add(this, [this, type](const MediatedAd& advert) {
        SendCustomEvent("on_ad_loaded", LoadParameters(advert.waterfall, type), false);
    });
    on.loadFailed.Add(this, [this, type](const std::string&, const AdError& error) {
        SendCustomEvent("on_ad_load_fail", LoadParameters(error.waterfall, type), false);
    });
}

void EventReporterComp::SendCustomEvent(const std::string& eventName, const EventParameters& parameters,
                                        bool bSendEventsBuffer) const {
    Service().ReportEvent(eventName, ToJson(parameters));
    if (bSendEventsBuffer) Service().SendEventsBuffer();
    // A flush also forces the log line, even when bLogEventsOnDevice is off.
    if (bSendEventsBuffer || bLogEventsOnDevice) LogEvent(eventName, parameters);
}

void EventReporterComp::ABTestInitProfileAttributes(const std::string& value) {
    Service().ReportProfileAttribute("ab_test_group", value);
    // Sent at once rather than left in the service's buffer.
    Service().SendEventsBuffer();
}

} // namespace BrevantaAnalytics
