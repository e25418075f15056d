/*
 * Opens the chest master popup, and trades only while GameController::SecondVersion() is true;
 * otherwise VendorPoint keeps the stall shut.
 */
#pragma once

#include "progression/vendors/points/InteractPopupBase.h"
#include "shell/startup/GameController.h"

namespace Skyhaul {

class ChestMasterPanel;

class InteractChestMaster final : public InteractPopupBase<ChestMasterPanel> {
public:
    PopupsName PopupName() const override { return PopupsName::CHESTMASTER; }

private:
    bool TradesInThisMode() const override { return GameController::SecondVersion(); }
};

} // namespace Skyhaul
