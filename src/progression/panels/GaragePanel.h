/*
 * Declares a catalogue panel that adds a single upgrade row, for speed, and is set up from the
 * point that opens it.
 */
#pragma once

#include "progression/panels/CataloguePanel.h"

namespace Skyhaul {

class GaragePanel final : public CataloguePanel {
public:
    GaragePanel() : CataloguePanel(PopupsName::GARAGE) {}

    void Initialise(InteractBase& opener) override;
    void Activate() override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<UpgradeUI> speedUpgradeUI;
};

} // namespace Skyhaul
