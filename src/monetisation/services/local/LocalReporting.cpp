/*
 * Turns calls to the three local services into lines of the shared report file. Revenue and
 * profile calls are rewritten as ordinary events, so they pass the same started-or-dropped test as
 * the rest, and that test sits in one method per service.
 */
#include "monetisation/services/local/LocalReporting.h"

#include "engine/core/Log.h"
#include "monetisation/services/local/ReportFile.h"

namespace BrevantaAnalytics {

void LocalAnalytics::ReportEvent(const std::string& name, const std::string& parametersJson) {
    if (active) file.Add("analytics", name, parametersJson);
}

void LocalAnalytics::SendEventsBuffer() {
    file.Flush();
}

void LocalAnalytics::ReportAdRevenue(double revenue, const std::string& currency) {
    ReportEvent("ad_revenue", ToJson({{"revenue", revenue}, {"currency", currency}}));
}

void LocalAnalytics::ReportProfileAttribute(const std::string& name, const std::string& value) {
    ReportEvent("user_profile", ToJson({EventParameter{name, value}}));
}

void LocalAttribution::Start() {
    // Set before the listener is called, so that an event sent from inside its callback is not
    // dropped.
    started = true;
    if (listener) listener->OnConversionDataSuccess(R"({"status":"organic"})");
}

void LocalAttribution::SendEvent(const std::string& name, const EventParameters& parameters) {
    if (started) file.Add("attribution", name, ToJson(parameters));
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue, const EventParameters& parameters) {
    EventParameters all{{"network", revenue.network},
                        {"mediation", revenue.mediationCode},
                        {"currency", revenue.currency},
                        {"revenue", revenue.revenue}};
    // The fixed fields come first, and a key repeated by the caller is added again, not merged.
    all.insert(all.end(), parameters.begin(), parameters.end());
    SendEvent("ad_revenue", all);
}

void LocalAttribution::Log(const std::string& line) {
    if (debug) Engine::Log::Info("[Attribution] {}", line);
}

std::future<ImpressionService::DependencyStatus> LocalImpressions::CheckAndFixDependencies() {
    std::promise<DependencyStatus> check;
    // The promise is fulfilled before its future is handed out, so a caller that polls finds it
    // ready at once; the shared state outlives the local promise.
    check.set_value(dependencies);
    return check.get_future();
}

void LocalImpressions::LogEvent(const std::string& name, const EventParameters& parameters) {
    if (collecting) file.Add("impressions", name, ToJson(parameters));
}

} // namespace BrevantaAnalytics
