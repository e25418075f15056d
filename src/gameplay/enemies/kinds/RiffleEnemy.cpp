/*
 * Turns the single shot into a burst: a repeating timer fires one bullet per tick, each aimed
 * anew, and the last tick stops the timer. The aim stays on through the reload, and
 * `ReloadFinished` ends it.
 */
#include "gameplay/enemies/kinds/RiffleEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "gameplay/enemies/EnemySounds.h"

namespace Skyhaul {

using namespace Engine;

namespace {

constexpr int ANIMATOR_SHOOTING_HASH = HashOf("Shooting"); ///< The reload plays once it goes off.

} // namespace

void RiffleEnemy::Describe(Fields& fields) {
    RangeEnemy::Describe(fields);
    fields("bulletsInBurst", bulletsInBurst, AtLeast(0));
    fields("bulletInterval", bulletInterval, AtLeast(0));
}

void RiffleEnemy::SetAiming(bool value) {
    RangeEnemy::SetAiming(value);
    animatorRef->SetBool(ANIMATOR_SHOOTING_HASH, value);
    if (!value) isShootingBurst = false;
}

void RiffleEnemy::AttackPlayer() {
    isShootingBurst = true;
    bulletsLeft = bulletsInBurst;
    disposables.Add(Timer::Every(bulletInterval, {this, &RiffleEnemy::FireNextOfBurst}));
}

void RiffleEnemy::FireNextOfBurst() {
    animatorRef->SetTrigger(ANIMATOR_SHOOT_HASH);
    FireBullet(LevelDirectionToPlayer());
    PlayEnemySound(GameSounds().rifleShots);
    // With 3 bullets the count runs 2, 1, 0, and the third shot ends the burst.
    if (--bulletsLeft > 0) return;
    isShootingBurst = false;
    disposables.Clear();
    animatorRef->SetBool(ANIMATOR_SHOOTING_HASH, false);
}

void RiffleEnemy::OnAnimatorCallback(EnemyCallbackType type) {
    // The base is not called, so a `HitFinish` cannot end the aim in mid-burst.
    if (type == EnemyCallbackType::ReloadFinished) FinishAttack();
}

} // namespace Skyhaul
