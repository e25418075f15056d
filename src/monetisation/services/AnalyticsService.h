#pragma once

#include <string>

namespace BrevantaAnalytics {

/// The outside service that receives named events and advert revenue. It queues and sends on its own.
class AnalyticsService {
public:
    struct Configuration {
        std::string key; ///< A secret: never logged or stored.
        bool crashReporting = false;
        int sessionTimeout = 0; ///< Idle seconds after which a new visit is counted.
        bool locationTracking = false;
        bool logs = false;
        bool firstActivationAsUpdate = false;
        bool dataSending = false;
    };

    virtual ~AnalyticsService() = default;

    virtual void Activate(const Configuration& configuration) = 0;
    virtual void ReportEvent(const std::string& name, const std::string& parametersJson) = 0;
    virtual void SendEventsBuffer() = 0;
    virtual void ReportAdRevenue(double revenue, const std::string& currency) = 0;
    virtual void ReportProfileAttribute(const std::string& name, const std::string& value) = 0;
};

} // namespace BrevantaAnalytics
