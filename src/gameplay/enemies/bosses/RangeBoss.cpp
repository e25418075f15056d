/*
 * Fires a fan of bullets at first and volleys of rockets once wounded. StartAiming launches one of
 * two routines, which turns the boss, fires its shots and then waits out a delay. The clip's
 * HitFinish event closes the attack, but is heeded only once the shooting is over. A change of
 * phase goes through SetRocketPhase, which stops the routines and resets the flags that they share
 * with the state code.
 */
#include "gameplay/enemies/bosses/RangeBoss.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/utilities/UtilityExtensions.h"
#include "gameplay/enemies/EnemySounds.h"
#include "gameplay/enemies/projectiles/RocketBehaviour.h"

namespace Skyhaul {

using namespace Engine;

namespace {

constexpr float ShotInterval = 0.066f; ///< Seconds. The clip's `HitFinish` must come later than this.
constexpr float RocketWindUp = 0.33f;  ///< Seconds.
constexpr int RocketsInVolley = 3;
constexpr float FacingCosine = 0.99f; ///< About 8 degrees.

} // namespace

void RangeBoss::Describe(Fields& fields) {
    Boss::Describe(fields);
    fields("numberOfBullets", numberOfBullets, AtLeast(0));
    fields.Check(numberOfBullets >= 2, "a fan of at least two bullets");
    fields("spreadAngle", spreadAngle, AtLeast(0));
    fields("bulletDelay", bulletDelay, AtLeast(0));
    fields("rocketDelay", rocketDelay, AtLeast(0));
    fields("maxSpreadAngle", maxSpreadAngle, AtLeast(0));
    fields("rocketInPool", rocketInPool, AtLeast(0));
    fields("rocketLauncherTriggerHealthPercentage", rocketLauncherTriggerHealthPercentage, Share);
    fields("rocketShootPoint", rocketShootPoint);
    fields("rocketPrefab", rocketPrefab);
    fields("rocketFireParticle", rocketFireParticle);
    fields("automaticWeapon", automaticWeapon);
    fields("rocketLauncher", rocketLauncher);
    fields("defaultAnimatorController", defaultAnimatorController);
    fields("rocketAnimatorController", rocketAnimatorController);
}

void RangeBoss::InitialiseBulletPool() {
    RangeEnemy::InitialiseBulletPool();
    rocketPool = std::make_unique<Orvelle::Pool>(Orvelle::PoolSettings(rocketPrefab, rocketInPool, true));
}

void RangeBoss::ChasePlayerBehaviour() {
    RangeEnemy::ChasePlayerBehaviour();
    UpdatePhase();
}

void RangeBoss::AttackPlayerBehaviour() {
    SetNavMeshActive(false);
    // The pattern flags stay set through a routine's closing delay, so until that has passed he
    // neither fires again nor goes after a hero who has left his range.
    if (!isFanPattern && !isRocketPattern && !isAiming) {
        if (CanAttackPlayer()) {
            StartAiming();
        } else if (!IsPlayerInRange(attackDistance)) {
            SetState(EnemyState::ChasePlayer);
        }
    }
    UpdatePhase();
}

void RangeBoss::OnAnimatorCallback(EnemyCallbackType type) {
    // Events from the earlier shots of a series are dropped, so that they can't cut it short. The
    // flag falls only ShotInterval after the last shot, and an event within those 0.066 seconds
    // would be dropped as well.
    if (type != EnemyCallbackType::HitFinish || isShooting) return;
    FinishAttack();
    UpdatePhase();
}

// Enters the rocket phase once, and from then on turns AttackPlayer into SpecialAttack whenever
// the ordinary code falls back to it. A chase is left alone. Health regained above the threshold
// doesn't end the phase here.
void RangeBoss::UpdatePhase() {
    if (!isSpecialAttacking && IsWoundedTo(rocketLauncherTriggerHealthPercentage)) {
        SetRocketPhase(true);
        SetState(EnemyState::SpecialAttack);
    } else if (isSpecialAttacking && CurrentState() == EnemyState::AttackPlayer) {
        SetState(EnemyState::SpecialAttack);
    }
}

void RangeBoss::SetRocketPhase(bool value) {
    // The routines are stopped before the flags are cleared, or they would shoot on and write the
    // flags themselves. A stopped routine never reaches its own last lines, so a pattern flag left
    // set here would block every later attack.
    currentShootCoroutine.Stop();
    currentRotateCoroutine.Stop();
    isFanPattern = isRocketPattern = isShooting = false;
    isSpecialAttacking = value;
    SetAiming(false);
    if (IsDead()) return; // He falls with the weapon that he held.
    automaticWeapon->SetActive(!value);
    rocketLauncher->SetActive(value);
    animatorRef->SetController(value ? rocketAnimatorController : defaultAnimatorController);
}

void RangeBoss::StartAiming() {
    SetAiming(true);
    // Set before the routine starts, so that a HitFinish during the wind-up or the first turn is
    // already ignored.
    isShooting = true;
    currentShootCoroutine = StartRoutine(isSpecialAttacking ? FireRockets() : FireFan());
}

Routine RangeBoss::FireFan() {
    isFanPattern = true;
    // Taken once for the whole fan, so a moving hero can run out of it; the rockets look up his
    // position again before each shot.
    const Vec3 aimPoint = PlayerPosition();
    PlayEnemySound(GameSounds().bossRiffleShot);
    // Both edges of the fan carry a bullet, so there is one gap fewer than bullets, and a single
    // bullet would divide by zero. Five bullets over 40 degrees give a step of 10 and shots at
    // -20, -10, 0, 10 and 20.
    const float step = spreadAngle / static_cast<float>(numberOfBullets - 1);
    for (int currentBulletIndex = 0; currentBulletIndex < numberOfBullets; ++currentBulletIndex) {
        const Vec3 position = GetTransform().Position();
        const float degrees = static_cast<float>(currentBulletIndex) * step - spreadAngle / 2.0f;
        const Vec3 direction = AngleAxis(degrees, Up) * Normalized(Flat(aimPoint - position));
        co_await StartTurn(position + direction);
        animatorRef->SetTrigger(ANIMATOR_SHOOT_HASH);
        // The bullet takes the exact direction and not the boss's facing, which may still be a few
        // degrees off when the turn ends.
        FireBullet(direction);
        co_await Seconds(ShotInterval);
    }
    isShooting = false;
    // The clip may finish during this wait, and then the pattern flag alone holds back the next
    // attack.
    co_await Seconds(bulletDelay);
    isFanPattern = false;
}

Routine RangeBoss::FireRockets() {
    isRocketPattern = true;
    co_await Seconds(RocketWindUp);
    for (int index = 0; index < RocketsInVolley; ++index) {
        co_await StartTurn(PlayerPosition());
        FireRocket();
        co_await Seconds(ShotInterval);
    }
    isShooting = false;
    co_await Seconds(rocketDelay);
    isRocketPattern = false;
}

RoutineHandle& RangeBoss::StartTurn(const Vec3& point) {
    // The turn is a routine of its own, so its handle is kept for SetRocketPhase to stop along
    // with the shooting.
    currentRotateCoroutine = StartRoutine(TurnTowards(point));
    return currentRotateCoroutine;
}

// The point is taken by value because the routine outlives the call: a reference to a temporary,
// such as the sum that FireFan passes, would dangle after the first wait.
Routine RangeBoss::TurnTowards(Vec3 point) {
    while (true) {
        const Vec3 direction = Normalized(Flat(point - GetTransform().Position()));
        // A point at the boss's own spot on the ground gives no direction to face; the dot product
        // would stay 0 and the loop would never end.
        if (direction == Zero || glm::dot(GetTransform().Forward(), direction) > FacingCosine) co_return;
        RotateTowards(point, rotationSpeed);
        co_await NextFrame();
    }
}

void RangeBoss::FireRocket() {
    animatorRef->SetTrigger(ANIMATOR_SHOOT_HASH);
    SceneObject& rocket = *rocketPool->GetPooledObject(false);
    rocket.GetTransform().SetPositionAndRotation(rocketShootPoint->Position(), rocketShootPoint->Rotation());
    // Spread and damage are both drawn anew for each rocket, so the three of a volley can differ
    // in each.
    const Vec3 target = Orvelle::GetRandomBulletSpread(PlayerPosition(), maxSpreadAngle);
    rocket.GetComponent<RocketBehaviour>()->Launch(target, GetCurrentDamage());
    rocketFireParticle->Play();
    PlayEnemySound(GameSounds().bossRocketShots);
}

} // namespace Skyhaul
