/*
 * Gathers a world's zones, gives each a level that follows from the saved world, and starts them
 * between the exit and the level-up gate. The order of the zone list matters throughout: it
 * decides the levels and is what a zone's number counts along. Leaving the level clears the save
 * of every zone through an event joined during initialisation.
 */
#include "gameplay/zones/ZoneManager.h"

#include "engine/content/Fields.h"
#include "gameplay/zones/ExitZone.h"
#include "gameplay/zones/LevelUpGateSequence.h"
#include "gameplay/zones/Members.h"
#include "gameplay/zones/Zone.h"
#include "progression/vendors/points/InteractArmory.h"
#include "progression/vendors/points/InteractChestMaster.h"
#include "progression/vendors/points/InteractGarage.h"
#include "progression/vendors/points/InteractMarket.h"
#include "progression/vendors/points/InteractPetShop.h"
#include "shell/levels/LevelController.h"

#include <algorithm>

namespace Skyhaul {

void ZoneManager::Describe(Engine::Fields& fields) {
    fields("exitZone", exitZone);
    fields("levelUpGateSequence", levelUpGateSequence);
    fields("_interactMarket", _interactMarket);
    fields("_interactArmory", _interactArmory);
    fields("_interactChestMaster", _interactChestMaster);
    fields("_interactPetShop", _interactPetShop);
    fields("_interactGarage", _interactGarage);
    fields("maxWorlds", maxWorlds, Engine::Above(0));
    // The level sum clamps to maxWorlds - 1, and std::clamp needs an upper bound no lower than its
    // 0.
    fields.Check(maxWorlds >= 1, "at least one world");
}

void ZoneManager::OnCreate() {
    zones = MembersOf<Zone>(*this);
}

void ZoneManager::InitialiseZonesBasedOnGameVersion() {
    exitZone->Initialise();
    const int numberOfZones = static_cast<int>(zones.size());
    // With 5 zones and maxWorlds 4, saved world 2 gives levels 10 to 14; saved world 7 is held at
    // 3 and gives 15 to 19.
    int level = std::clamp(LevelController::SavedWorld(), 0, maxWorlds - 1) * numberOfZones;
    for (const auto& zone : zones) {
        // The level is set first, so that it is in place when the zone initialises.
        zone->SetLevel(level++);
        zone->Initialise(numberOfZones);
    }
    levelUpGateSequence->Initialise();
    LevelController::OnPlayerExitLevelEvent.Add(this, &ZoneManager::ClearZoneSaves);
}

void ZoneManager::ClearZoneSaves() {
    for (const auto& zone : zones) zone->ClearSave();
}

// Numbers start at 0, so with 5 zones 4 is the last and 5 gives null.
Zone* ZoneManager::FindZoneByNumber(int index) const {
    return index >= 0 && index < std::ssize(zones) ? zones[index].Get() : nullptr;
}

Zone* ZoneManager::FindZoneByName(std::string_view name) const {
    const auto found = std::ranges::find(zones, name, &Zone::ZoneName);
    return found == zones.end() ? nullptr : found->Get();
}

} // namespace Skyhaul
