/*
 * Registers the components around gear: the chests with their opening effects, the inventory, and
 * the panels that show, compare or confirm items. The calls are split by these roles for reading.
 */
#include "app/components/Components.h"

#include "engine/content/ComponentTypes.h"
#include "progression/chests/ChestMaster.h"
#include "progression/chests/ChestMasterDropChance.h"
#include "progression/chests/ChestOpener.h"
#include "progression/chests/LootBoxAnimation.h"
#include "progression/chests/LootBoxSound.h"
#include "progression/chests/ParticleSpawner.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/InventoryCell.h"
#include "progression/inventory/ItemPressWatcher.h"
#include "progression/panels/ChestMasterPanel.h"
#include "progression/panels/gear/AreYouSurePanel.h"
#include "progression/panels/gear/CurrentGearUI.h"
#include "progression/panels/gear/DropChanceUI.h"
#include "progression/panels/gear/EquippedGearInfoPanel.h"
#include "progression/panels/gear/GearUIObtained.h"
#include "progression/panels/gear/TotalGearInformationPanel.h"

namespace Skyhaul {

void RegisterGearComponents() {
    using Engine::ComponentTypes::Register;
    // MoneyParticleSpawner is the class registered here, though the header in the chests folder is
    // called ParticleSpawner; a search by file name will miss it.
    Register<ChestMaster, ChestOpener, ChestMasterDropChance, LootBoxAnimation, LootBoxSound, MoneyParticleSpawner>();
    Register<Inventory, InventoryCell, ItemPressWatcher, TotalGearInformationPanel>();
    Register<ChestMasterPanel, DropChanceUI, CurrentGearUI, EquippedGearInfoPanel, AreYouSurePanel>();
    // GearUI has no include of its own name and reaches this line through another of the gear
    // headers.
    Register<GearUI, GearUIObtained>();
}

} // namespace Skyhaul
