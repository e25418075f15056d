/*
 * Declares the vendor panel for weapon and armor upgrades, whose four rows are authored references
 * that must be set before the panel is initialised or activated.
 */
#pragma once

#include "progression/panels/VendorPanel.h"

namespace Skyhaul {

class ArmoryPanel final : public VendorPanel {
public:
    ArmoryPanel() : VendorPanel(PopupsName::ARMORY) {}

    void Initialise(InteractBase& opener) override;
    void Activate() override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<UpgradeUI> weaponUpgradeUI;
    Engine::Ref<UpgradeUI> headdressUpgradeUI;
    Engine::Ref<UpgradeUI> torsoUpgradeUI;
    Engine::Ref<UpgradeUI> bootsUpgradeUI;
};

} // namespace Skyhaul
