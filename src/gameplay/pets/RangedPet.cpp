/*
 * Adds shooting to the base pet: a bullet pool is made once at Initialise, and each Hit event of
 * the attack clip takes a bullet from it and sends it off with the pet's current damage.
 */
#include "gameplay/pets/RangedPet.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/navigation/NavMeshAgent.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/weapons/bullets/BaseBulletBehaviour.h"

namespace Skyhaul {

void RangedPet::Describe(Engine::Fields& fields) {
    CharacterPetBase::Describe(fields);
    fields("bulletPrefab", bulletPrefab);
    fields("shootPoint", shootPoint);
    fields("bulletSpeed", bulletSpeed, Engine::AtLeast(0));
    fields("bulletDisableTime", bulletDisableTime, Engine::AtLeast(0));
    fields("bulletInPool", bulletInPool, Engine::AtLeast(0));
}

void RangedPet::Initialise(const Pet& record) {
    CharacterPetBase::Initialise(record);
    _bulletPool.Create(bulletPrefab, bulletInPool);
}

void RangedPet::OnAnimatorCallback(PetCallbackType type) {
    if (type != PetCallbackType::Hit) return;
    Shoot(currentTarget);
    // Ends the halt that PerformAttack began, once the shot is out.
    agent->SetStopped(false);
}

void RangedPet::ShootAlong(const Engine::Transform& aimer, BaseEnemyBehaviour* enemy) {
    BaseBulletBehaviour& bullet = _bulletPool.Take(aimer.Position(), shootPoint->Position(), aimer.Rotation());
    // Damage is read when the shot leaves, so a change made after the clip started still counts.
    bullet.Initialise(static_cast<float>(damage), bulletSpeed, enemy, false, bulletDisableTime, true, false);
}

} // namespace Skyhaul
