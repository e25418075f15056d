/*
 * Pairs the garage popup's name with GaragePanel; opening and closing come from the base classes.
 */
#pragma once

#include "progression/vendors/points/InteractPopupBase.h"

namespace Skyhaul {

class GaragePanel;

class InteractGarage final : public InteractPopupBase<GaragePanel> {
public:
    PopupsName PopupName() const override { return PopupsName::GARAGE; }
};

} // namespace Skyhaul
