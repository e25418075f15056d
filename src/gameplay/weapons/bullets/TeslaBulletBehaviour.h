#pragma once

#include "engine/core/Names.h"
#include "engine/scene/Layers.h"
#include "gameplay/weapons/bullets/LaserBulletBehaviour.h"

namespace Skyhaul {

/// A bolt that leaps from enemy to enemy: the first takes all its damage, each later one a share.
class TeslaBulletBehaviour final : public LaserBulletBehaviour {
public:
    using LaserBulletBehaviour::Initialise;
    void Initialise(float itsDamage, float itsSpeed, BaseEnemyBehaviour* target, int hitGoal, float stunSeconds,
                    bool pushModel, float autoDisableTime, bool disableOnHit, bool firedByPlayer);

private:
    static constexpr int PARTICLE_HIT_HASH = Engine::HashOf("Tesla Hit");

    void Describe(Engine::Fields& fields) override;
    void FixedUpdate() override;
    void OnEnemyTouched(BaseEnemyBehaviour& enemy) override;
    void OnEnemyHitted(BaseEnemyBehaviour* enemy) override;
    void OnObstacleHitted() override;

    void Leap();
    BaseEnemyBehaviour* FindNextTarget();
    void Face(const BaseEnemyBehaviour& enemy);

    Engine::LayerMask enemyLayerMask;
    float detectionRadius = 5.0f; ///< Metres that it leaps at most.
    int maxSearchCollidersInRadius = 5;

    Engine::Ref<BaseEnemyBehaviour> previousTarget;
    int targetsHitGoal = 0;
    int hitsPerformed = 0;
    float stunDuration = 0.0f;
    float bulletHeight = 0.0f;
    std::vector<Engine::Collider*> searchColliders;
};

} // namespace Skyhaul
