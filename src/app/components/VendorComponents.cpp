/*
 * Registers the vendors in three layers: the shops themselves, the points in the world where the
 * hero interacts with them, and the panels. A new vendor will usually need an entry in more than
 * one of the calls.
 */
#include "app/components/Components.h"

#include "engine/content/ComponentTypes.h"
#include "progression/panels/ArmoryPanel.h"
#include "progression/panels/EntryPicker.h"
#include "progression/panels/GaragePanel.h"
#include "progression/panels/HostagePanel.h"
#include "progression/panels/MarketPanel.h"
#include "progression/panels/PetShopPanel.h"
#include "progression/panels/UpgradeUI.h"
#include "progression/vendors/Armory.h"
#include "progression/vendors/Garage.h"
#include "progression/vendors/Market.h"
#include "progression/vendors/PetShop.h"
#include "progression/vendors/points/InteractArmory.h"
#include "progression/vendors/points/InteractChestMaster.h"
#include "progression/vendors/points/InteractGarage.h"
#include "progression/vendors/points/InteractHostage.h"
#include "progression/vendors/points/InteractMarket.h"
#include "progression/vendors/points/InteractPetShop.h"

namespace Skyhaul {

void RegisterVendorComponents() {
    using Engine::ComponentTypes::Register;
    Register<Armory, Market, Garage, PetShop>();
    Register<InteractArmory, InteractMarket, InteractGarage, InteractPetShop, InteractChestMaster, InteractHostage>();
    // TransportUI and PetUI have no includes of their own names. They are declared through other
    // headers above, so this line depends on those even where no class of the same name is listed.
    Register<ArmoryPanel, MarketPanel, GaragePanel, PetShopPanel, HostagePanel, UpgradeUI, TransportUI, PetUI>();
}

} // namespace Skyhaul
