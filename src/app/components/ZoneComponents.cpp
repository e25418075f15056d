/*
 * Registers the zones with their groups, the gates and exits between them, the money and keys that
 * move about in them, the hostages, and the item drops. Drops have no area of their own, so they
 * are added here.
 */
#include "app/components/Components.h"

#include "engine/content/ComponentTypes.h"
#include "gameplay/drops/RewardedDrops.h"
#include "gameplay/zones/ExitZone.h"
#include "gameplay/zones/Hop.h"
#include "gameplay/zones/Hostage.h"
#include "gameplay/zones/HostageWeapon.h"
#include "gameplay/zones/HostageZone.h"
#include "gameplay/zones/KeyMover.h"
#include "gameplay/zones/LevelUpGateSequence.h"
#include "gameplay/zones/MoneyPack.h"
#include "gameplay/zones/SafeZone.h"
#include "gameplay/zones/UnlockerZone.h"
#include "gameplay/zones/WadOfMoneyMover.h"
#include "gameplay/zones/Zone.h"
#include "gameplay/zones/ZoneEnemyGroup.h"
#include "gameplay/zones/ZoneManager.h"
#include "gameplay/zones/ZoneMoneyPackGroup.h"
#include "gameplay/zones/ZoneSubGroup.h"

namespace Skyhaul {

void RegisterZoneComponents() {
    using Engine::ComponentTypes::Register;
    Register<ZoneManager, Zone, ZoneSubGroup, ZoneEnemyGroup, ZoneMoneyPackGroup, SafeZone>();
    Register<UnlockerZone, LevelUpGateSequence, ExitZone>();
    Register<MoneyPack, WadOfMoneyMover, KeyMover, Hop>();
    Register<HostageZone, Hostage, HostageWeapon>();
    // The base drop is registered beside its rewarded variants, each under its own type. None has
    // an include of its own name, so look in the drops header first.
    Register<ItemDropBehaviour, ItemDropBehaviourRVCoins, ItemDropBehaviourRVKeys, ItemDropBehaviourRVMedkit,
             ItemDropBehaviourRVDrone, ItemDropBehaviourRVWeapon>();
}

} // namespace Skyhaul
