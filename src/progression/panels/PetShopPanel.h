/*
 * Declares the catalogue panel for pets, with two upgrade rows, attack speed and damage, on top of
 * what the base provides.
 */
#pragma once

#include "progression/panels/CataloguePanel.h"

namespace Skyhaul {

class PetShopPanel final : public CataloguePanel {
public:
    PetShopPanel() : CataloguePanel(PopupsName::PETSHOP) {}

    void Initialise(InteractBase& opener) override;
    void Activate() override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<UpgradeUI> attackSpeedUpgradeUI;
    Engine::Ref<UpgradeUI> damageUpgradeUI;
};

} // namespace Skyhaul
