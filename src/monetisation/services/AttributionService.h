#pragma once

#include "engine/core/Ref.h"
#include "monetisation/services/EventParameters.h"

#include <string>

namespace BrevantaAnalytics {

/// The outside service that ties advert revenue to where a player came from. Its parameters are all strings.
class AttributionService {
public:
    /// Told what the service learns about the install and about each opening of the game through a link.
    class Listener {
    public:
        virtual void OnConversionDataSuccess(const std::string& data) = 0;
        virtual void OnConversionDataFail(const std::string& error) = 0;
        virtual void OnAppOpenAttribution(const std::string& data) = 0;
        virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;

    protected:
        ~Listener() = default;
    };

    struct AdRevenue {
        std::string network;
        int mediationCode = 0;
        std::string currency;
        double revenue = 0.0;
    };

    virtual ~AttributionService() = default;

    virtual void SetDebug(bool on) = 0;
    /// The key is a secret: never logged or stored.
    virtual void Initialise(const std::string& developerKey, Engine::Ref<Listener> listener) = 0;
    virtual void CollectConsentString(bool on) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const EventParameters& parameters) = 0;
    /// Writes to the service's own log.
    virtual void Log(const std::string& line) = 0;
    /// This service's code for the ad-mediation service in use.
    virtual int MediationCode() const = 0;
};

} // namespace BrevantaAnalytics
