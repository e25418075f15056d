#pragma once

#include "engine/core/PerRun.h"
#include "monetisation/ads/house/HouseAdMediation.h"
#include "monetisation/services/local/LocalReporting.h"
#include "monetisation/services/local/LocalSocial.h"
#include "monetisation/services/local/ReportFile.h"

namespace Skyhaul {

/// This run's stand-ins for the outside services. Tests reach them here to make them misbehave.
struct LocalServices {
    static LocalServices& Current() { return Engine::PerRun<LocalServices>(); }

    BrevantaAnalytics::ReportFile reports;
    BrevantaAds::HouseAdMediation adverts;
    BrevantaAnalytics::LocalAnalytics analytics{reports};
    BrevantaAnalytics::LocalAttribution attribution{reports};
    BrevantaAnalytics::LocalImpressions impressions{reports};
    LocalSocial social;
};

} // namespace Skyhaul
