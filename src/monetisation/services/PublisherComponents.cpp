/*
 * Registers the advert, house advert and analytics component types with the engine in one call. A
 * new component of these families has to be added to one of the lists, or templates will not know
 * it. The split into three calls only groups related types.
 */
#include "monetisation/services/PublisherComponents.h"

#include "engine/content/ComponentTypes.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/ads/MediationComp.h"
#include "monetisation/ads/UIConsentSettingsButton.h"
#include "monetisation/ads/house/HouseAdvert.h"
#include "monetisation/ads/house/HouseBanner.h"
#include "monetisation/ads/house/HouseConsentDialog.h"
#include "monetisation/services/AnalyticsManager.h"
#include "monetisation/services/AttributionComp.h"
#include "monetisation/services/EventReporterComp.h"
#include "monetisation/services/ImpressionComp.h"

namespace Skyhaul {

void RegisterPublisherComponents() {
    using namespace BrevantaAds;
    using namespace BrevantaAnalytics;
    using Engine::ComponentTypes::Register;
    Register<AdsManager, MediationComp, Tessaline::UIConsentSettingsButton>();
    Register<HouseAdvert, HouseBanner, HouseConsentDialog>();
    Register<AnalyticsManager, AttributionComp, EventReporterComp, ImpressionComp>();
}

} // namespace Skyhaul
