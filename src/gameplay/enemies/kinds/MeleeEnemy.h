#pragma once

#include "gameplay/enemies/BaseEnemyBehaviour.h"

namespace Skyhaul {

/// Runs up and strikes. The blow lands late in the swing, so a hero who steps away in time is missed.
class MeleeEnemy : public BaseEnemyBehaviour {
public:
    void TakeDamage(float damage, const Engine::Vec3& projectilePosition, const Engine::Vec3& projectileDirection,
                    bool push, bool fromPlayer) override;
    void OnAnimatorCallback(EnemyCallbackType type) override;
    void ResetEnemy() override;

protected:
    void Describe(Engine::Fields& fields) override;
    void AttackPlayerBehaviour() override;
    void AttackPlayer() override;

    bool IsPlayerInReach() const { return DistanceToPlayer() <= hitRadius; }
    void Strike(float damageMultiplier = 1.0f); ///< Hurts the hero if he is in reach.

private:
    float hitRadius = 0.0f;
    bool isHitting = false; ///< From the start of a swing to its `HitFinish`.
};

} // namespace Skyhaul
