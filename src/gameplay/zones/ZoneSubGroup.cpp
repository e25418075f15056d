/*
 * Ties enemy groups to the money they guard. Cleared groups report upwards at once, but the money
 * is unlocked by the tick, which checks whether every group is dead. A flag lets the reward
 * through once until a reset clears it. Initialise must come first, since the parent zone is used
 * without a null check.
 */
#include "gameplay/zones/ZoneSubGroup.h"

#include "engine/core/Log.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/zones/Members.h"
#include "gameplay/zones/Zone.h"
#include "gameplay/zones/ZoneEnemyGroup.h"
#include "gameplay/zones/ZoneMoneyPackGroup.h"

#include <algorithm>

namespace Skyhaul {

void ZoneSubGroup::OnCreate() {
    enemyGroups = MembersOf<ZoneEnemyGroup>(*this);
    moneyPackGroups = MembersOf<ZoneMoneyPackGroup>(*this);
}

void ZoneSubGroup::Initialise(Zone& parentZone, int zoneLevel) {
    // Stored before the groups start, because an enemy group can ask through this sub-group
    // whether the player is in the zone.
    _parentZone = &parentZone;
    for (const auto& group : enemyGroups) group->Initialise(*this, zoneLevel);
    for (const auto& group : moneyPackGroups) group->InitializeMoneyPacks(parentZone.BossZone());
}

void ZoneSubGroup::SetEnemiesActive(bool isActive) {
    for (const auto& group : enemyGroups) group->SetEnemiesActive(isActive);
}

void ZoneSubGroup::CustomUpdate() {
    if (AreAllEnemyGroupsDead()) UnlockAllMoneyPacks();
}

void ZoneSubGroup::ResetSubGroup() {
    // Without this, clearing the revived enemies would not unlock the money again.
    _rewardUnlocked = false;
    for (const auto& group : moneyPackGroups) group->LockMoney();
    for (const auto& group : enemyGroups) group->ResetEnemies();
}

void ZoneSubGroup::UnlockAllMoneyPacks() {
    // The tick calls this on every pass while all groups are dead, so the flag keeps the log line
    // and the zone's notice to one each.
    if (_rewardUnlocked) return;
    _rewardUnlocked = true;
    for (const auto& group : moneyPackGroups) group->UnlockMoney();
    Engine::Log::Info("All enemies of a group in {} are dead, and all its packs unlocked.", _parentZone->ZoneName());
    _parentZone->OnSubGroupRewardsUnlocked();
}

void ZoneSubGroup::OnEnemyGroupCleared(const ZoneEnemyGroup& clearedGroup) {
    lastDeadEnemyInSubGroup = clearedGroup.GetLastDeadEnemy();
    _parentZone->SetLastClearedSubGroup(*this);
}

bool ZoneSubGroup::AreAllEnemyGroupsDead() const {
    // True for an empty list too: a sub-group without enemy groups unlocks its money on its first
    // tick.
    return std::ranges::all_of(enemyGroups, &ZoneEnemyGroup::AreAllEnemiesDead);
}

bool ZoneSubGroup::IsPlayerInZone() const {
    return _parentZone->IsPlayerInZone();
}

} // namespace Skyhaul
