/*
 * Registers the handler as the sole instance and describes its link to the rewarded advert viewer.
 */
#include "monetisation/ads/AdHandler.h"

#include "engine/content/Fields.h"
#include "shell/startup/SoleInstance.h"

namespace Skyhaul {

void AdHandler::Describe(Engine::Fields& fields) {
    fields("rewardedAdViewer", rewardedAdViewer);
}

void AdHandler::Initialise() {
    BecomeSoleInstance(instance, *this);
}

} // namespace Skyhaul
