/*
 * Forwards game moments and advert revenue to the attribution service. Init configures and starts
 * the service, registers the component as its listener and then subscribes to revenue from the
 * adverts service. The static methods send their events straight to the current service and do not
 * check whether Init has run, so Init has to come first. The service's replies are noted in its
 * log and change no state here.
 */
#include "monetisation/services/AttributionComp.h"

#include "engine/content/Fields.h"
#include "monetisation/ads/AdCustomSettings.h"
#include "monetisation/services/AdvertEvents.h"
#include "monetisation/services/OutsideServices.h"

namespace BrevantaAnalytics {
namespace {

// Looked up anew on each call, so a replaced service is picked up; one must be set before any
// method here runs.
AttributionService& Service() {
    return *Skyhaul::OutsideServices::Current().attribution;
}

// The network, mediation code, currency and amount fill the revenue record, while the advert unit
// and format travel as extra parameters.
void ReportRevenue(const BrevantaAds::MediatedAd& advert) {
    Service().LogAdRevenue({advert.networkName, Service().MediationCode(), RevenueCurrency, advert.revenue},
                           {{"custom_AdUnitIdentifier", advert.adUnitId}, {"ad_type", advert.formatText}});
}

} // namespace

void AttributionComp::Describe(Engine::Fields& fields) {
    fields("bIsDebug", bIsDebug);
}

void AttributionComp::Init() {
    Service().SetDebug(bIsDebug);
    Service().Initialise(BrevantaAds::AdCustomSettings::Shared()->attributionDeveloperKey, this);
    // Switched on before Start, so that the setting is in place when the service begins.
    Service().CollectConsentString(true);
    Service().Start();
    // Subscribed last, so that revenue is passed on to a service that has been configured and
    // started.
    Skyhaul::OutsideServices::Current().adverts->AddRevenueListener({this, &ReportRevenue});
}

void AttributionComp::OnRewardedShown(const std::string& Placement) {
    Service().SendEvent("RV_finish", {{"Placement", Placement}});
}

void AttributionComp::OnInterShown() {
    Service().SendEvent("IT_finish", {});
}

void AttributionComp::GameStart() {
    Service().SendEvent("CombatStart", {});
}

void AttributionComp::GameEnd(int Place, int Kills) {
    // The numbers become text because the service takes string parameters: place 2 with 5 kills is
    // sent as "2" and "5".
    Service().SendEvent("CombatEnd", {{"Place", std::to_string(Place)}, {"Kills", std::to_string(Kills)}});
}

// The data is left out of the log line, which holds just the callback's name; the other three
// replies do the same with theirs.
void AttributionComp::OnConversionDataSuccess(const std::string& /*data*/) {
    Service().Log("OnConversionDataSuccess");
}

void AttributionComp::OnConversionDataFail(const std::string& /*error*/) {
    Service().Log("OnConversionDataFail");
}

void AttributionComp::OnAppOpenAttribution(const std::string& /*data*/) {
    Service().Log("OnAppOpenAttribution");
}

void AttributionComp::OnAppOpenAttributionFailure(const std::string& /*error*/) {
    Service().Log("OnAppOpenAttributionFailure");
}

} // namespace BrevantaAnalytics
