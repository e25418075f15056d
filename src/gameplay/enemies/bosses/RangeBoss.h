#pragma once

#include "gameplay/enemies/bosses/Boss.h"
#include "gameplay/enemies/kinds/RangeEnemy.h"

namespace Engine {
struct AnimatorController;
}

namespace Skyhaul {

/// Sweeps a fan of bullets across the hero. Once wounded he takes up a rocket launcher for the rest of the fight.
class RangeBoss final : public Boss<RangeEnemy> {
public:
    RangeBoss() : Boss(0.005f) {}

    void OnAnimatorCallback(EnemyCallbackType type) override;

private:
    void Describe(Engine::Fields& fields) override;
    void InitialiseBoss() override { ClearSpecialState(); }
    void InitialiseBulletPool() override;
    void ClearSpecialState() override { SetRocketPhase(false); }
    void ChasePlayerBehaviour() override;
    void AttackPlayerBehaviour() override;
    void SpecialAttackBehaviour() override { AttackPlayerBehaviour(); }
    void StartAiming() override;

    void SetRocketPhase(bool value); ///< Abandons the pattern that is under way.
    void UpdatePhase();
    Engine::Routine FireFan();
    Engine::Routine FireRockets();
    Engine::RoutineHandle& StartTurn(const Engine::Vec3& point); ///< For the pattern to wait on.
    Engine::Routine TurnTowards(Engine::Vec3 point);
    void FireRocket();

    int numberOfBullets = 5;
    float spreadAngle = 30.0f;   ///< Degrees from one edge of the fan to the other.
    float bulletDelay = 1.5f;    ///< Seconds of rest after a fan.
    float rocketDelay = 2.5f;    ///< Seconds of rest after a volley.
    float maxSpreadAngle = 2.5f; ///< Metres around the hero within which rockets fall.
    int rocketInPool = 3;
    float rocketLauncherTriggerHealthPercentage = 0.5f;
    Engine::Ref<Engine::Transform> rocketShootPoint;
    Engine::Asset<Engine::Template> rocketPrefab;
    Engine::Ref<Engine::ParticleSystem> rocketFireParticle;
    Engine::Ref<Engine::SceneObject> automaticWeapon;
    Engine::Ref<Engine::SceneObject> rocketLauncher;
    Engine::Asset<Engine::AnimatorController> defaultAnimatorController;
    Engine::Asset<Engine::AnimatorController> rocketAnimatorController;

    std::unique_ptr<Orvelle::Pool> rocketPool;
    Engine::RoutineHandle currentShootCoroutine;  ///< Runs through a pattern and the rest after it.
    Engine::RoutineHandle currentRotateCoroutine; ///< Turns him to face the next shot.
    bool isFanPattern = false;                    ///< While that routine runs a fan.
    bool isRocketPattern = false;                 ///< While it runs a volley of rockets.
    bool isShooting = false;                      ///< Until the pattern's last shot is out.
    bool isSpecialAttacking = false;              ///< In the rocket phase.
};

} // namespace Skyhaul
