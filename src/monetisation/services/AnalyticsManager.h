#pragma once

#include "engine/scene/Component.h"
#include "monetisation/services/EventParameters.h"

namespace BrevantaAnalytics {

class AttributionComp;
class EventReporterComp;

/// The front of the publisher's analytics: the one entry for the game's events, and the listener to the adverts'.
class AnalyticsManager final : public Engine::Component {
public:
    static constexpr std::string_view VERSION = "1.0.0";

    static bool Exist() { return instance; }
    /// Makes one, with an error in the log, when there is none.
    static AnalyticsManager& Instance();
    static void Destroy(bool immediate);

    /// Starts the reporting components on this object. Events before this are dropped, with an error in the log.
    void Init();
    void SubscribeToAdsManager();
    bool UsesAutoInit() const { return bUseAutoInit; }

    /// `CustomEvent("level_start", {{"level_name", name}}, true)`. The flag has all waiting events sent at once.
    static void CustomEvent(const std::string& eventName, const EventParameters& parameters = {},
                            bool bSendEventsBuffer = false);
    static void RateUs(int rateResult);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

    static inline Engine::Ref<AnalyticsManager> instance;

    bool bUseAutoInit = true; ///< The advert driver calls Init once its service is up.
    bool bSubscribeOnStart = true;

    Engine::Ref<EventReporterComp> eventReporter;
    Engine::Ref<AttributionComp> attribution;
    bool bInitialized = false;
};

} // namespace BrevantaAnalytics
