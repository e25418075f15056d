/*
 * Lets a ranged pet fight without halting: in the attack state it goes on following the hero while
 * only its gun turns to the enemy. For this it undoes the stop that the base applies on entering
 * the attack state, and its attack and its Hit event leave the agent alone.
 */
#include "gameplay/pets/FlyingDronePet.h"

#include "engine/content/Fields.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Time.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"

namespace Skyhaul {

void FlyingDronePet::Describe(Engine::Fields& fields) {
    RangedPet::Describe(fields);
    fields("propellerLeft", propellerLeft);
    fields("propellerRight", propellerRight);
    fields("propellerRotationSpeed", propellerRotationSpeed);
    fields("gunTransform", gunTransform);
}

void FlyingDronePet::CustomUpdate() {
    RangedPet::CustomUpdate();
    const float turn = propellerRotationSpeed * Engine::Time::Delta();
    // Opposite axes make the two propellers spin against each other.
    propellerLeft->Rotate(Engine::Up, turn);
    propellerRight->Rotate(-Engine::Up, turn);
}

void FlyingDronePet::OnAnimatorCallback(PetCallbackType type) {
    if (type == PetCallbackType::Hit) Shoot(currentTarget);
}

void FlyingDronePet::HandleAttackState() {
    FollowPlayer();
    // FollowPlayer may just have switched to the return, in which case KeepFighting gives false
    // and no shot is started.
    if (KeepFighting(PetState::FollowPlayer) && IsTargetInRange()) AimAndAttack(*gunTransform);
}

void FlyingDronePet::ChangeState(PetState state) {
    RangedPet::ChangeState(state);
    if (state == PetState::Attack) agent->SetStopped(false);
}

void FlyingDronePet::Shoot(BaseEnemyBehaviour* enemy) {
    ShootAlong(*gunTransform, enemy);
}

} // namespace Skyhaul
