/*
 * Replaces the single shot with a volley that shares one trigger, one sound and one direction,
 * from which the pellets are turned sideways.
 */
#include "gameplay/enemies/kinds/ShotgunerEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "gameplay/enemies/EnemySounds.h"

namespace Skyhaul {

using namespace Engine;

void ShotgunerEnemy::Describe(Fields& fields) {
    RangeEnemy::Describe(fields);
    fields("bulletsCount", bulletsCount, AtLeast(0));
    fields("spreadAngle", spreadAngle, AtLeast(0));
}

void ShotgunerEnemy::AttackPlayer() {
    animatorRef->SetTrigger(ANIMATOR_SHOOT_HASH);
    const Vec3 direction = LevelDirectionToPlayer();
    for (int pellet = 0; pellet < bulletsCount; ++pellet) {
        // A spread of 30 turns each later pellet by a random angle between -15 and 15 degrees.
        const float degrees = pellet == 0 ? 0.0f : Random::Range(-spreadAngle / 2.0f, spreadAngle / 2.0f);
        FireBullet(AngleAxis(degrees, Up) * direction);
    }
    PlayEnemySound(GameSounds().shotgunShot);
}

} // namespace Skyhaul
