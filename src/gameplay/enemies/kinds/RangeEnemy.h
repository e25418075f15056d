#pragma once

#include "engine/scene/Timer.h"
#include "framework/pools/Pool.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Skyhaul {

/// The pistol shooter, and the cycle of all shooters: aim, fire, wait for the clip's end, rest.
class RangeEnemy : public BaseEnemyBehaviour {
public:
    void Initialise(ZoneEnemyGroup* group, int zoneLevel) override;
    void SetInactive() override;
    void ResetEnemy() override;
    void OnAnimatorCallback(EnemyCallbackType type) override;

protected:
    static constexpr int ANIMATOR_SHOOT_HASH = Engine::HashOf("Shoot");

    void Describe(Engine::Fields& fields) override;
    void AttackPlayerBehaviour() override;
    void AttackPlayer() override;
    void OnDeath() override;

    virtual void InitialiseBulletPool();
    virtual void StartAiming();
    virtual void UpdateAiming() {}
    virtual void StopAiming(); ///< Starts the rest before the next aim.

    virtual void SetAiming(bool value); ///< Off also calls off any shot that is still to come.
    void FinishAttack();
    void FireBullet(const Engine::Vec3& direction);
    Engine::Vec3 LevelDirectionToPlayer() const; ///< From the muzzle.

    Engine::Ref<Engine::Transform> shootPoint;
    bool isAiming = false;
    std::unique_ptr<Orvelle::Pool> bulletPool;
    Engine::DisposableGroup disposables; ///< The timers of the current aim.

private:
    Engine::Asset<Engine::Template> bulletPrefab;
    float bulletSpeed = 14.0f;
    float hitCooldown = 1.5f; ///< Seconds of aiming before the shot.
    int bulletInPool = 2;
    Engine::Ref<Engine::ParticleSystem> gunFireParticle;
};

} // namespace Skyhaul
