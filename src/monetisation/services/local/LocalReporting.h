/*
 * Declares three local services that differ in what opens them: a configuration with dataSending,
 * a call to Start, or SetCollectionEnabled(true). Each begins closed and holds a reference to a
 * ReportFile owned elsewhere, which has to outlive it. They can share one file, since each line
 * names its service.
 */
#pragma once

#include "monetisation/services/AnalyticsService.h"
#include "monetisation/services/AttributionService.h"
#include "monetisation/services/ImpressionService.h"

namespace BrevantaAnalytics {

class ReportFile;

// Stand-ins for the three reporting services. Like real ones they drop what comes before they are started; the rest
// goes to the report file, and nothing leaves the device.

class LocalAnalytics final : public AnalyticsService {
public:
    explicit LocalAnalytics(ReportFile& file) : file(file) {}

    // Activation follows dataSending alone, so activating again with it false closes the service.
    void Activate(const Configuration& configuration) override { active = configuration.dataSending; }
    void ReportEvent(const std::string& name, const std::string& parametersJson) override;
    void SendEventsBuffer() override;
    void ReportAdRevenue(double revenue, const std::string& currency) override;
    void ReportProfileAttribute(const std::string& name, const std::string& value) override;

private:
    ReportFile& file;
    bool active = false;
};

class LocalAttribution final : public AttributionService {
public:
    explicit LocalAttribution(ReportFile& file) : file(file) {}

    void SetDebug(bool on) override { debug = on; }
    void Initialise(const std::string& /*developerKey*/, Engine::Ref<Listener> receiver) override {
        // Start tells only the receiver already set; one given later hears nothing until Start is
        // called again.
        listener = receiver;
    }
    void CollectConsentString(bool /*on*/) override {}
    void Start() override;
    void SendEvent(const std::string& name, const EventParameters& parameters) override;
    void LogAdRevenue(const AdRevenue& revenue, const EventParameters& parameters) override;
    void Log(const std::string& line) override;
    int MediationCode() const override { return 1; }

private:
    ReportFile& file;
    Engine::Ref<Listener> listener;
    // Gates Log only; events are recorded regardless of it.
    bool debug = false;
    bool started = false;
};

class LocalImpressions final : public ImpressionService {
public:
    explicit LocalImpressions(ReportFile& file) : file(file) {}

    std::future<DependencyStatus> CheckAndFixDependencies() override;
    void SetCollectionEnabled(bool on) override { collecting = on; }
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

    // Read when CheckAndFixDependencies is called, so a test has to change it before that.
    DependencyStatus dependencies = DependencyStatus::Available; ///< What the check finds.

private:
    ReportFile& file;
    bool collecting = false;
};

} // namespace BrevantaAnalytics
