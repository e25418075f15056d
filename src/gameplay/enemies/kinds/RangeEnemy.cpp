/*
 * Runs the shooting cycle. The attack behaviour starts an aim, a timer calls `AttackPlayer` when
 * the aim is over, and the clip's `HitFinish` ends the attack, starts the rest and picks the next
 * state. `isAiming` spans all of this, and clearing it through `SetAiming` also drops the pending
 * timers. Subclasses replace single steps and keep the cycle.
 */
#include "gameplay/enemies/kinds/RangeEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "gameplay/enemies/EnemySounds.h"
#include "gameplay/enemies/projectiles/EnemyBaseBulletBehaviour.h"

namespace Skyhaul {

using namespace Engine;

namespace {

constexpr int ANIMATOR_AIM_HASH = HashOf("Aim");
// At the default speed of 14 metres per second a bullet is spent after about 1.4 seconds.
constexpr float BulletRange = 20.0f; ///< Metres.

} // namespace

void RangeEnemy::Describe(Fields& fields) {
    BaseEnemyBehaviour::Describe(fields);
    fields("bulletPrefab", bulletPrefab);
    fields("bulletSpeed", bulletSpeed, AtLeast(0));
    fields("hitCooldown", hitCooldown, AtLeast(0));
    fields("bulletInPool", bulletInPool, AtLeast(0));
    fields("shootPoint", shootPoint);
    fields("gunFireParticle", gunFireParticle);
}

void RangeEnemy::Initialise(ZoneEnemyGroup* group, int zoneLevel) {
    BaseEnemyBehaviour::Initialise(group, zoneLevel);
    InitialiseBulletPool();
}

void RangeEnemy::InitialiseBulletPool() {
    bulletPool = std::make_unique<Orvelle::Pool>(Orvelle::PoolSettings(bulletPrefab, bulletInPool, true));
}

void RangeEnemy::AttackPlayerBehaviour() {
    SetNavMeshActive(false);
    RotateTowards(PlayerPosition(), rotationSpeed);
    // Comes before the range check, so a hero who runs out of range during the aim is still shot
    // at.
    if (isAiming) {
        UpdateAiming();
    } else if (CanAttackPlayer()) {
        StartAiming();
    } else if (!IsPlayerInRange(attackDistance)) {
        SetState(EnemyState::ChasePlayer);
    }
}

void RangeEnemy::StartAiming() {
    SetAiming(true);
    // The member pointer still calls virtually, so the timer runs the subclass's own
    // `AttackPlayer`.
    disposables.Add(Timer::Once(hitCooldown, {this, &RangeEnemy::AttackPlayer}));
}

void RangeEnemy::StopAiming() {
    SetAiming(false);
    lastAttackTime = Time::Now();
}

void RangeEnemy::SetAiming(bool value) {
    isAiming = value;
    animatorRef->SetBool(ANIMATOR_AIM_HASH, value);
    if (!value) disposables.Clear();
}

void RangeEnemy::AttackPlayer() {
    animatorRef->SetTrigger(ANIMATOR_SHOOT_HASH);
    FireBullet(LevelDirectionToPlayer());
    PlayEnemySound(GameSounds().pistolShots);
}

void RangeEnemy::OnAnimatorCallback(EnemyCallbackType type) {
    if (type == EnemyCallbackType::HitFinish) FinishAttack();
}

void RangeEnemy::FinishAttack() {
    StopAiming();
    // With distances of, say, 8 for attack and 15 for chase, a hero at 6 is attacked again, one at
    // 10 is chased, and at 20 the state stays as it is.
    if (!IsPlayerInRange(chaseDistance)) return;
    SetState(IsPlayerInRange(attackDistance) ? EnemyState::AttackPlayer : EnemyState::ChasePlayer);
}

void RangeEnemy::FireBullet(const Vec3& direction) {
    SceneObject& bullet = *bulletPool->GetPooledObject(false);
    // Placed first, because `Initialise` switches the bullet on.
    bullet.GetTransform().SetPositionAndRotation(shootPoint->Position(), LookRotation(direction));
    bullet.GetComponent<EnemyBaseBulletBehaviour>()->Initialise(GetCurrentDamage(), bulletSpeed, BulletRange);
    gunFireParticle->Play();
}

Vec3 RangeEnemy::LevelDirectionToPlayer() const {
    const Vec3 direction = Normalized(Flat(PlayerPosition() - shootPoint->Position()));
    // With the hero straight above or below the muzzle no level direction is left, so the body's
    // own is used.
    return direction == Zero ? GetTransform().Forward() : direction;
}

void RangeEnemy::SetInactive() {
    BaseEnemyBehaviour::SetInactive();
    StopAiming();
}

void RangeEnemy::OnDeath() {
    BaseEnemyBehaviour::OnDeath();
    // Drops the pending shot, which would otherwise go off after his death.
    SetAiming(false);
}

void RangeEnemy::ResetEnemy() {
    BaseEnemyBehaviour::ResetEnemy();
    SetAiming(false);
}

} // namespace Skyhaul
