/*
 * Times a melee attack by its clip: the behaviour triggers the swing, `Hit` deals the damage if
 * the hero is in reach at that moment, and `HitFinish` ends it. `isHitting` ties these steps
 * together. While it is set, no second swing is triggered and the enemy does not go back to the
 * chase.
 */
#include "gameplay/enemies/kinds/MeleeEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/scene/Time.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/enemies/EnemySounds.h"

namespace Skyhaul {

using namespace Engine;

namespace {

constexpr int ANIMATOR_ATTACK_HASH = HashOf("Attack");
constexpr int HitAnimationCount = 2;

} // namespace

void MeleeEnemy::Describe(Fields& fields) {
    BaseEnemyBehaviour::Describe(fields);
    fields("hitRadius", hitRadius, AtLeast(0));
}

void MeleeEnemy::AttackPlayerBehaviour() {
    SetNavMeshActive(false);
    RotateTowards(PlayerPosition(), rotationSpeed);
    if (CanAttackPlayer()) {
        AttackPlayer();
        lastAttackTime = Time::Now();
    } else if (!isHitting && !IsPlayerInRange(attackDistance)) {
        SetState(EnemyState::ChasePlayer);
    }
}

void MeleeEnemy::AttackPlayer() {
    // The exchange sets the flag and returns its old value, so a call in mid-swing sets no further
    // trigger.
    if (!std::exchange(isHitting, true)) animatorRef->SetTrigger(ANIMATOR_ATTACK_HASH);
}

void MeleeEnemy::OnAnimatorCallback(EnemyCallbackType type) {
    if (type == EnemyCallbackType::HitWhoosh) PlayEnemySound(GameSounds().meleeAttacks);
    if (type == EnemyCallbackType::Hit) Strike();
    if (type == EnemyCallbackType::HitFinish) isHitting = false;
}

void MeleeEnemy::Strike(float damageMultiplier) {
    if (IsPlayerInReach()) characterBehaviour->TakeDamage(damageMultiplier * GetCurrentDamage());
}

void MeleeEnemy::TakeDamage(float damage, const Vec3& projectilePosition, const Vec3& projectileDirection, bool push,
                            bool fromPlayer) {
    BaseEnemyBehaviour::TakeDamage(damage, projectilePosition, projectileDirection, push, fromPlayer);
    // Before `hitAnimationTime` a hit still goes through the base call above, but starts no
    // animation.
    if (Time::Now() > hitAnimationTime) HitAnimation(Random::Range(0, HitAnimationCount));
}

void MeleeEnemy::ResetEnemy() {
    BaseEnemyBehaviour::ResetEnemy();
    // A swing cut short may never send its `HitFinish`, and a flag left set would hold back the
    // next swing.
    isHitting = false;
}

} // namespace Skyhaul
