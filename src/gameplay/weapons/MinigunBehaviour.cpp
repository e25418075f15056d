/*
 * Spins the barrel on each GunUpdate, whether or not there is a target, and fires one bullet for
 * every stream angle in a shot. RecalculateDamage has to run before the first shot, as it loads
 * the spread and makes sure that there is a stream.
 */
#include "gameplay/weapons/MinigunBehaviour.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "gameplay/weapons/bullets/BaseBulletBehaviour.h"

namespace Skyhaul {

void MinigunBehaviour::Describe(Engine::Fields& fields) {
    BaseRangedWeaponBehaviour::Describe(fields);
    fields("barrelTransform", barrelTransform);
    fields("fireRotationSpeed", fireRotationSpeed);
    fields("bulletStreamAngles", bulletStreamAngles);
}

Engine::Transform& MinigunBehaviour::Holder(const BaseCharacterGraphics& graphics) const {
    return graphics.MinigunHolderTransform();
}

void MinigunBehaviour::RecalculateDamage() {
    BaseRangedWeaponBehaviour::RecalculateDamage();
    _spread = Data().Spread();
    // Without a stream, Shoot's loop would fire nothing. The added zero points straight ahead, and
    // the check keeps repeated calls from adding more.
    if (bulletStreamAngles.empty()) bulletStreamAngles.push_back(0.0f);
}

void MinigunBehaviour::GunUpdate() {
    TurnBarrel();
    BaseRangedWeaponBehaviour::GunUpdate();
}

void MinigunBehaviour::Shoot() {
    TurnBarrel();
    // Out and back take 0.9 of the cooldown, so the gun is at rest again just before the next
    // shot.
    PlayRecoil(GetTransform(), {.distance = 0.1f, .outTime = _attackDelay * 0.3f, .backTime = _attackDelay * 0.6f});
    shootParticleSystem->Play();
    for (const float stream : bulletStreamAngles) {
        // The spread applies to either side: a stream at 15 with a spread of 5 gives 10 to 20
        // degrees. Scatter would halve it.
        const float yaw = stream + Engine::Random::Range(-_spread, _spread);
        const float bulletDamage = RollBulletDamage();
        FireBullet(bulletDamage, Data().BulletSpeed().Random()).GetTransform().Rotate(Engine::Up, yaw);
    }
}

void MinigunBehaviour::TurnBarrel() {
    barrelTransform->Rotate(Engine::Forward, fireRotationSpeed * Engine::Time::Delta());
}

} // namespace Skyhaul
