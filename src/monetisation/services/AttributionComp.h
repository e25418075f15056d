/*
 * Joins a scene component to the attribution service's listener interface. Init hands the service
 * a reference to this object for its replies, whereas the event methods are static and need no
 * component at hand. The reply methods are private here and are reached through the interface.
 */
#pragma once

#include "engine/scene/Component.h"
#include "monetisation/services/AttributionService.h"

namespace BrevantaAnalytics {

/// Talks to the attribution service.
class AttributionComp final : public Engine::Component, public AttributionService::Listener {
public:
    void Init();

    static void OnRewardedShown(const std::string& Placement);
    static void OnInterShown();
    static void GameStart();
    static void GameEnd(int Place, int Kills);

private:
    void Describe(Engine::Fields& fields) override;

    void OnConversionDataSuccess(const std::string& data) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& data) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

    // Read in Init, so a later change does not reach the service by itself.
    bool bIsDebug = false;
};

} // namespace BrevantaAnalytics
