#pragma once

#include "engine/scene/Layers.h"
#include "gameplay/enemies/kinds/RangeEnemy.h"

namespace Engine {
class Renderer;
}

namespace Skyhaul {

/// Follows the hero with a laser, which turns red just before its one hard shot.
class SniperEnemy final : public RangeEnemy {
public:
    void OnAnimatorCallback(EnemyCallbackType type) override;

private:
    void Describe(Engine::Fields& fields) override;
    void SetAiming(bool value) override;
    void UpdateAiming() override;
    void AttackPlayer() override;
    void SetLaserColor(const Engine::Color& color);

    Engine::Ref<Engine::Transform> laserTransform; ///< One metre long, and aligned with the enemy.
    Engine::Ref<Engine::Renderer> laserRenderer;
    Engine::Color alertColor = Engine::White;
    Engine::Color redColor = Engine::White;
    Engine::LayerMask targetLayerMask; ///< What the laser stops at.
    float widthLaser = 0.05f;
    float maxDistanceLaser = 20.0f;
};

} // namespace Skyhaul
