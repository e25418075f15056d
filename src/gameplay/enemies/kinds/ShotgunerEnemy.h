#pragma once

#include "gameplay/enemies/kinds/RangeEnemy.h"

namespace Skyhaul {

/// Comes close and fires a spread of pellets, the first of them straight at the hero.
class ShotgunerEnemy final : public RangeEnemy {
    void Describe(Engine::Fields& fields) override;
    void AttackPlayer() override;

    int bulletsCount = 5;
    float spreadAngle = 30.0f; ///< Degrees from edge to edge.
};

} // namespace Skyhaul
