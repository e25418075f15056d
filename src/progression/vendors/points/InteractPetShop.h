/*
 * Pairs the pet shop popup's name with PetShopPanel; its behaviour is inherited.
 */
#pragma once

#include "progression/vendors/points/InteractPopupBase.h"

namespace Skyhaul {

class PetShopPanel;

class InteractPetShop final : public InteractPopupBase<PetShopPanel> {
public:
    PopupsName PopupName() const override { return PopupsName::PETSHOP; }
};

} // namespace Skyhaul
