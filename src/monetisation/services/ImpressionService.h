#pragma once

#include "monetisation/services/EventParameters.h"

#include <future>
#include <string>

namespace BrevantaAnalytics {

/// The outside service that receives one event for each paid advert.
class ImpressionService {
public:
    enum class DependencyStatus { Available, Disabled, Missing, OutOfDate };

    virtual ~ImpressionService() = default;

    /// May finish on any thread.
    virtual std::future<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void SetCollectionEnabled(bool on) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

} // namespace BrevantaAnalytics
