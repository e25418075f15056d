/*
 * Waits for the impression service to become usable, then passes it an event for each advert that
 * earned money. OnStart launches a routine that awaits the dependency check; success turns
 * collection on, sets the per-run flag behind IsInitialized and subscribes ReportImpression to
 * revenue. A failed check ends the routine, leaving the flag false and no listener.
 */
#include "monetisation/services/ImpressionComp.h"

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/PerRun.h"
#include "monetisation/services/AdvertEvents.h"
#include "monetisation/services/ImpressionService.h"
#include "monetisation/services/OutsideServices.h"

namespace BrevantaAnalytics {
namespace {

using Skyhaul::OutsideServices;

// Held per run, so a new run starts as not initialised whatever the last one reached.
struct ServiceState {
    bool bInitialized = false;
};

void ReportImpression(const BrevantaAds::MediatedAd& advert) {
    // Zero and negative revenue are dropped: an advert worth 0.0 sends nothing, one worth 0.002
    // does.
    if (advert.revenue <= 0.0) return;
    const OutsideServices& services = OutsideServices::Current();
    services.impressions->LogEvent("ad_impression", {{"ad_platform", services.adverts->Name()},
                                                     {"ad_source", advert.networkName},
                                                     {"ad_unit_name", advert.adUnitId},
                                                     {"ad_format", advert.formatText},
                                                     {"value", advert.revenue},
                                                     {"currency", RevenueCurrency}});
}

} // namespace

bool ImpressionComp::IsInitialized() {
    return Engine::PerRun<ServiceState>().bInitialized;
}

void ImpressionComp::OnStart() {
    StartRoutine(StartService());
}

/// The check may end on any thread. Asking once a frame keeps all that follows from it on the main one.
Engine::Routine ImpressionComp::StartService() {
    const OutsideServices& services = OutsideServices::Current();
    auto check = services.impressions->CheckAndFixDependencies();
    while (check.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) co_await Engine::NextFrame();

    const ImpressionService::DependencyStatus status = check.get();
    if (status != ImpressionService::DependencyStatus::Available) {
        Engine::Log::Error("The impression service's dependencies are not available: {}", Engine::NameOf(status));
        co_return;
    }
    // Collection goes on before the listener is added, so the first impression does not reach a
    // service that is still dropping events.
    services.impressions->SetCollectionEnabled(true);
    Engine::PerRun<ServiceState>().bInitialized = true;
    services.adverts->AddRevenueListener({this, &ReportImpression});
}

} // namespace BrevantaAnalytics
