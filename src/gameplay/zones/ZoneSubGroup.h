/*
 * Declares the link between a zone and its enemy and money groups: calls from the zone fan out to
 * the groups, and news of cleared groups goes back up.
 */
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Skyhaul {

class BaseEnemyBehaviour;
class Zone;
class ZoneEnemyGroup;
class ZoneMoneyPackGroup;

/// Enemies and the money they guard.
class ZoneSubGroup final : public Engine::Component {
public:
    void Initialise(Zone& parentZone, int zoneLevel);
    void SetEnemiesActive(bool isActive);
    void CustomUpdate(); ///< Its part of the zone's tick.
    void ResetSubGroup();
    void UnlockAllMoneyPacks();
    // Records the clearing only; the money waits for CustomUpdate.
    void OnEnemyGroupCleared(const ZoneEnemyGroup& clearedGroup);

    bool AreAllEnemyGroupsDead() const;
    bool IsPlayerInZone() const;
    bool RewardUnlocked() const { return _rewardUnlocked; }
    // The last enemy to die in the group cleared most recently. Null until a group is cleared, and
    // kept through ResetSubGroup.
    BaseEnemyBehaviour* GetLastDeadEnemyInSubGroup() const { return lastDeadEnemyInSubGroup; }
    const std::vector<Engine::Ref<ZoneEnemyGroup>>& EnemyGroups() const { return enemyGroups; }
    const std::vector<Engine::Ref<ZoneMoneyPackGroup>>& MoneyPackGroups() const { return moneyPackGroups; }

private:
    void OnCreate() override;

    std::vector<Engine::Ref<ZoneEnemyGroup>> enemyGroups;
    std::vector<Engine::Ref<ZoneMoneyPackGroup>> moneyPackGroups;
    Engine::Ref<BaseEnemyBehaviour> lastDeadEnemyInSubGroup;
    bool _rewardUnlocked = false;
    // Set by Initialise, and null before it.
    Engine::Ref<Zone> _parentZone;
};

} // namespace Skyhaul
