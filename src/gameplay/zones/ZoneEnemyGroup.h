#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Skyhaul {

class BaseEnemyBehaviour;
class ZoneSubGroup;

/// Enemies that fight as one: hit any of them and all come.
class ZoneEnemyGroup final : public Engine::Component {
public:
    void Initialise(ZoneSubGroup& subGroup, int zoneLevel);
    void InitialiseEnemies(int zoneLevel);
    void SetEnemiesActive(bool isActive);
    void ResetEnemies();

    void OnEnemyDeath(BaseEnemyBehaviour& enemy);
    void OnEnemyAttacked(BaseEnemyBehaviour& attackedEnemy);
    void AllEnemiesDead(); ///< Reports the group cleared.

    bool AreAllEnemiesDead() const { return aliveEnemies.empty(); }
    bool IsPlayerInZone() const;
    const std::vector<Engine::Ref<BaseEnemyBehaviour>>& GetAliveEnemies() const { return aliveEnemies; }
    BaseEnemyBehaviour* GetLastDeadEnemy() const { return lastDeadEnemy; }

private:
    void OnCreate() override;

    std::vector<Engine::Ref<BaseEnemyBehaviour>> aliveEnemies;
    std::vector<Engine::Ref<BaseEnemyBehaviour>> deadEnemies; ///< In order of death.
    Engine::Ref<BaseEnemyBehaviour> lastDeadEnemy;
    Engine::Ref<ZoneSubGroup> _zoneSubGroup;
    bool isGroupAggroed = false;
};

} // namespace Skyhaul
