#pragma once

#include "gameplay/enemies/kinds/RangeEnemy.h"

namespace Skyhaul {

/// Fires a burst that follows the hero, then has to reload.
class RiffleEnemy final : public RangeEnemy {
public:
    void OnAnimatorCallback(EnemyCallbackType type) override;

    bool IsShootingBurst() const { return isShootingBurst; }

private:
    void Describe(Engine::Fields& fields) override;
    void SetAiming(bool value) override;
    void AttackPlayer() override;
    void FireNextOfBurst();

    int bulletsInBurst = 3;
    float bulletInterval = 0.1f; ///< Seconds.
    int bulletsLeft = 0;
    bool isShootingBurst = false; ///< From the burst's start to its last shot, unless the aim is called off.
};

} // namespace Skyhaul
