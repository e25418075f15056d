#pragma once

#include "gameplay/enemies/kinds/RangeEnemy.h"

namespace Skyhaul {

/// Lobs a grenade, over any cover, to where the hero stands.
class GrenaderEnemy final : public RangeEnemy {
public:
    void OnAnimatorCallback(EnemyCallbackType type) override;

private:
    void AttackPlayer() override;
};

} // namespace Skyhaul
