/*
 * Adds the hostage zone to the camera and hero poses that PanelPoint describes.
 */
#include "progression/vendors/points/InteractHostage.h"

#include "engine/content/Fields.h"
#include "gameplay/zones/HostageZone.h"

namespace Skyhaul {

void InteractHostage::Describe(Engine::Fields& fields) {
    PanelPoint::Describe(fields);
    fields("hostageZone", hostageZone);
}

} // namespace Skyhaul
