/*
 * Splits the throw in two: the shot timer starts only the clip, and the grenade leaves on the
 * clip's `Hit`, aimed at where the hero stands at that moment.
 */
#include "gameplay/enemies/kinds/GrenaderEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/enemies/EnemySounds.h"
#include "gameplay/enemies/projectiles/GrenadeBehaviour.h"

namespace Skyhaul {

void GrenaderEnemy::AttackPlayer() {
    animatorRef->SetTrigger(ANIMATOR_SHOOT_HASH);
}

void GrenaderEnemy::OnAnimatorCallback(EnemyCallbackType type) {
    RangeEnemy::OnAnimatorCallback(type);
    // `Hit` can still arrive after the aim was called off, and then no grenade may leave.
    if (type != EnemyCallbackType::Hit || !isAiming) return;
    Engine::SceneObject& grenade = *bulletPool->GetPooledObject(false);
    grenade.GetTransform().SetRotation(shootPoint->Rotation());
    grenade.GetComponent<GrenadeBehaviour>()->Throw(shootPoint->Position(), PlayerPosition(), GetCurrentDamage());
    PlayEnemySound(GameSounds().throwGrenade);
}

} // namespace Skyhaul
