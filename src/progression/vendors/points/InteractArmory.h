/*
 * Opens the armory popup, and trades only while GameController::SecondVersion() is false, the
 * reverse of the chest master's point.
 */
#pragma once

#include "progression/vendors/points/InteractPopupBase.h"
#include "shell/startup/GameController.h"

namespace Skyhaul {

class ArmoryPanel;

class InteractArmory final : public InteractPopupBase<ArmoryPanel> {
public:
    PopupsName PopupName() const override { return PopupsName::ARMORY; }

private:
    bool TradesInThisMode() const override { return !GameController::SecondVersion(); }
};

} // namespace Skyhaul
