/*
 * Opens the hostage popup and gives access to the zone it belongs to. It builds on PanelPoint
 * directly, so it has no stall to open or shut.
 */
#pragma once

#include "progression/vendors/points/InteractPopupBase.h"

namespace Skyhaul {

class HostagePanel;
class HostageZone;

/// The point beside a hostage's cage.
class InteractHostage final : public InteractPopupBase<HostagePanel, PanelPoint> {
public:
    PopupsName PopupName() const override { return PopupsName::HOSTAGE; }
    // Dereferenced unchecked, so the zone must be set in the content.
    HostageZone& GetZoneHostage() const { return *hostageZone; }

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<HostageZone> hostageZone;
};

} // namespace Skyhaul
