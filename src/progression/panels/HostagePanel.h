#pragma once

#include "progression/panels/VendorPanel.h"

namespace Engine {
class Text;
}

namespace Skyhaul {

class HostageZone;
class InteractHostage;

/// Frees a captive for keys or robs him for coins; once he is free, it sells his damage.
class HostagePanel final : public VendorPanel {
public:
    HostagePanel() : VendorPanel(PopupsName::HOSTAGE) {}

    void Initialise(InteractBase& opener) override;
    void Activate() override;

private:
    void Describe(Engine::Fields& fields) override;

    bool IsRescued() const;
    void ShowDialog();
    void Help();
    void Rob();
    void TeachUpgrade();

    Engine::Ref<UpgradeUI> damageUpgradeUI;
    Engine::Ref<Engine::SceneObject> helpDialog;
    Engine::Ref<Engine::SceneObject> upgradeDialog;
    Engine::Ref<Engine::Text> helpPriceTMP;
    Engine::Ref<Engine::Text> robRewardTMP;
    Engine::Ref<Engine::Button> robButton;
    Engine::Ref<Engine::Button> helpButton;

    Engine::Ref<InteractHostage> _interactHostage; ///< The point that opened the panel.
    Engine::Ref<HostageZone> _hostageZone;
};

} // namespace Skyhaul
