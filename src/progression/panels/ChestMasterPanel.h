#pragma once

#include "framework/utilities/Callbacks.h"
#include "shell/popups/Popup.h"

namespace Skyhaul {

/// Sells chests and the drop-chance upgrade, and teaches both to a new player.
class ChestMasterPanel final : public Popup, public IPopupPanel {
public:
    ChestMasterPanel() : Popup(PopupsName::CHESTMASTER) {}

    void Initialise(InteractBase& interactBase) override;
    void Activate() override;
};

} // namespace Skyhaul
