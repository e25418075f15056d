#pragma once

#include "engine/scene/Component.h"
#include "monetisation/ads/AdInfo.h"
#include "monetisation/ads/AdMediationService.h"
#include "monetisation/services/EventParameters.h"

namespace BrevantaAnalytics {

/// Talks to the analytics service.
class EventReporterComp final : public Engine::Component {
public:
    /// Once, as the application starts and before there is a scene.
    static void ActivateService();

    void Init();
    void SendCustomEvent(const std::string& eventName, const EventParameters& parameters, bool bSendEventsBuffer) const;
    static void ABTestInitProfileAttributes(const std::string& value);

private:
    void Describe(Engine::Fields& fields) override;
    void ListenTo(BrevantaAds::AdFormat format, BrevantaAds::EAdType type);

    bool bSendAdRevenue = false;
    bool bSendLatencyEvents = false;
    bool bLogEventsOnDevice = false;
};

} // namespace BrevantaAnalytics
