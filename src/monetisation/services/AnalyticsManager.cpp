/*
 * Passes game and advert events to the reporting component through one shared manager. OnCreate
 * claims the shared instance, Init starts the reporters, and OnStart can subscribe to the adverts.
 * Both the advert listeners and the game's own calls end in the static CustomEvent, which looks up
 * the instance at that moment. An event that finds no manager or no started reporter is logged as
 * an error and goes no further.
 */
#include "monetisation/services/AnalyticsManager.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/services/AdvertEvents.h"
#include "monetisation/services/AttributionComp.h"
#include "monetisation/services/EventReporterComp.h"

namespace BrevantaAnalytics {
namespace {

namespace Log = Engine::Log;
using namespace BrevantaAds;

// Works for any component with an Init method. A missing one is logged and comes back as null,
// which CustomEvent later takes as not initialised.
template <class Reporter>
Reporter* StartReporter(Reporter* reporter, std::string_view service) {
    if (reporter) {
        reporter->Init();
        Log::Info("[Brevanta] The {} service is initialized.", service);
    } else {
        Log::Error("[Brevanta] The {} service is not initialized: its component is missing.", service);
    }
    return reporter;
}

} // namespace

void AnalyticsManager::Describe(Engine::Fields& fields) {
    fields("bUseAutoInit", bUseAutoInit);
    fields("bSubscribeOnStart", bSubscribeOnStart);
}

void AnalyticsManager::OnCreate() {
    // The first manager stays; a later one removes its own object and leaves the shared instance
    // untouched.
    if (instance) {
        Object().Destroy();
        Log::Error("Already have Analytics on scene!");
        return;
    }
    instance = this;
}

void AnalyticsManager::OnStart() {
    if (bSubscribeOnStart) SubscribeToAdsManager();
}

AnalyticsManager& AnalyticsManager::Instance() {
    if (instance) return *instance;
    Log::Error("AnalyticsManager wasn't created yet!");
    // The new manager still needs Init before it can send, and its instance is claimed in
    // OnCreate, not here.
    return Engine::SceneObject::Create("AnalyticsManager").AddComponent<AnalyticsManager>();
}

void AnalyticsManager::Destroy(bool immediate) {
    if (!instance) return;
    // The instance is cleared before the object is destroyed, so Exist turns false at once even
    // when the destruction is not immediate.
    Engine::SceneObject& object = std::exchange(instance, nullptr)->Object();
    immediate ? object.DestroyNow() : object.Destroy();
}

void AnalyticsManager::Init() {
    if (bInitialized) {
        Log::Error("[Brevanta] Analytics is trying to initialize for the second time. "
                   "Check if there is a logic error!");
        return;
    }
    eventReporter = StartReporter(GetComponent<EventReporterComp>(), "analytics");
    attribution = StartReporter(GetComponent<AttributionComp>(), "attribution");
    // Set even when a component was missing, so a second Init is refused in that case too.
    bInitialized = true;
}

void AnalyticsManager::SubscribeToAdsManager() {
    AdsManager* const adverts = Engine::Scene::Find<AdsManager>();
    // Without an adverts manager in the scene nothing is subscribed, and no error is logged.
    if (!adverts) return;

    // Builds a listener for one event name. The listener keeps the pointer, not a copy of the
    // text, so the name must outlive it, as string literals do.
    const auto reportAs = [](const char* eventName) {
        return [eventName](const AdInfo& info) { CustomEvent(eventName, AdvertParameters(info)); };
    };
    adverts->OnAdAvailable.Add(this, reportAs("video_ads_available"));
    adverts->OnAdStarted.Add(this, reportAs("video_ads_started"));
    adverts->OnAdShown.Add(this, reportAs("video_ads_watch"));
    // The error may be null here; a default one then stands in, because DisplayErrorParameters
    // takes a reference.
    adverts->OnAdDisplayError.Add(this, [](const MediatedAd& advert, const AdError* error, const AdInfo& info) {
        CustomEvent("ad_display_error", DisplayErrorParameters(advert, error ? *error : AdError(), info));
    });
}

void AnalyticsManager::CustomEvent(const std::string& eventName, const EventParameters& parameters,
                                   bool bSendEventsBuffer) {
    // Unlike Instance, this does not create a manager when there is none. The instance is tested
    // first because the reporter is read through it.
    if (!instance) {
        Log::Error("[Brevanta] Analytics Manager doesn't exist!");
    } else if (!instance->eventReporter) {
        Log::Error("[Brevanta] The analytics service was not initialized; \"{}\" is dropped.", eventName);
    } else {
        instance->eventReporter->SendCustomEvent(eventName, parameters, bSendEventsBuffer);
    }
}

// The rating question sends 5 for a yes and 1 for a no.
void AnalyticsManager::RateUs(int rateResult) {
    CustomEvent("rate_us", {{"rate_result", rateResult}});
}

} // namespace BrevantaAnalytics
