#pragma once

#include "gameplay/weapons/bullets/BaseBulletBehaviour.h"

namespace Engine {
class TrailRenderer;
}

namespace Skyhaul {

/// A bullet with a trail, which ends at whatever the bullet touches.
class LaserBulletBehaviour : public BaseBulletBehaviour {
public:
    void Initialise(float itsDamage, float itsSpeed, BaseEnemyBehaviour* target, bool pushModel, float autoDisableTime,
                    bool disableOnHit, bool firedByPlayer) override;

protected:
    void Describe(Engine::Fields& fields) override;
    void OnEnemyHitted(BaseEnemyBehaviour* enemy) override;
    void OnObstacleHitted() override;

private:
    Engine::Ref<Engine::TrailRenderer> trailRenderer;
};

} // namespace Skyhaul
