/*
 * Keeps a group's enemies in a living and a dead list and moves them across as deaths and resets
 * arrive. The death that empties the living list is reported to the sub-group, and the first hit
 * on a member rouses the others. Initialise has to run first, because it stores the sub-group that
 * the later calls ask and report to.
 */
#include "gameplay/zones/ZoneEnemyGroup.h"

#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/zones/Members.h"
#include "gameplay/zones/ZoneSubGroup.h"

namespace Skyhaul {
namespace {

void SetAwake(BaseEnemyBehaviour& enemy, bool awake) {
    if (awake) {
        enemy.SetActive();
    } else {
        enemy.SetInactive();
    }
}

} // namespace

void ZoneEnemyGroup::OnCreate() {
    aliveEnemies = MembersOf<BaseEnemyBehaviour>(*this);
}

void ZoneEnemyGroup::Initialise(ZoneSubGroup& subGroup, int zoneLevel) {
    _zoneSubGroup = &subGroup;
    InitialiseEnemies(zoneLevel);
}

void ZoneEnemyGroup::InitialiseEnemies(int zoneLevel) {
    for (const auto& enemy : aliveEnemies) enemy->Initialise(this, zoneLevel);
}

void ZoneEnemyGroup::SetEnemiesActive(bool isActive) {
    for (const auto& enemy : aliveEnemies) SetAwake(*enemy, isActive);
    if (!isActive && !aliveEnemies.empty()) isGroupAggroed = false;
}

// Only the dead are reset, and they join the end of the living list: with B alive and C then A
// dead, it becomes B, C, A.
void ZoneEnemyGroup::ResetEnemies() {
    isGroupAggroed = false;
    for (const auto& enemy : deadEnemies) {
        enemy->ResetEnemy();
        SetAwake(*enemy, IsPlayerInZone());
        aliveEnemies.push_back(enemy);
    }
    deadEnemies.clear();
}

void ZoneEnemyGroup::OnEnemyDeath(BaseEnemyBehaviour& enemy) {
    // Erasing first keeps a repeated report from listing one enemy as dead twice, which would also
    // revive it twice.
    if (std::erase(aliveEnemies, &enemy) > 0) {
        deadEnemies.emplace_back(&enemy);
        lastDeadEnemy = &enemy;
    }
    if (AreAllEnemiesDead()) AllEnemiesDead();
}

void ZoneEnemyGroup::OnEnemyAttacked(BaseEnemyBehaviour& /*attackedEnemy*/) {
    if (isGroupAggroed) return;
    // Set before the loop, so a hit reported from within OnAggro returns at once.
    isGroupAggroed = true;
    for (const auto& enemy : aliveEnemies) {
        if (!enemy->IsDead()) enemy->OnAggro();
    }
}

void ZoneEnemyGroup::AllEnemiesDead() {
    _zoneSubGroup->OnEnemyGroupCleared(*this);
}

bool ZoneEnemyGroup::IsPlayerInZone() const {
    return _zoneSubGroup->IsPlayerInZone();
}

} // namespace Skyhaul
