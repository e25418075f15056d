#include "monetisation/services/OutsideServices.h"

#include "engine/core/PerRun.h"
#include "monetisation/services/local/LocalServices.h"

namespace Skyhaul {

OutsideServices& OutsideServices::Current() {
    return Engine::PerRun<OutsideServices>();
}

OutsideServices::OutsideServices() {
    LocalServices& local = LocalServices::Current();
    adverts = &local.adverts;
    analytics = &local.analytics;
    attribution = &local.attribution;
    impressions = &local.impressions;
    social = &local.social;
}

} // namespace Skyhaul
