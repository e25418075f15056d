/*
 * Fires one pooled grenade a shot, turned as the muzzle is rather than as the hero faces, and
 * hands it the throw radius, the arc heights and the blast radius. Aim, sight and cooldown come
 * from the ranged base.
 */
#include "gameplay/weapons/GrenadeLauncherBehavior.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/weapons/bullets/GrenadeBulletBehaviour.h"

namespace Skyhaul {

void GrenadeLauncherBehavior::Describe(Engine::Fields& fields) {
    BaseRangedWeaponBehaviour::Describe(fields);
    fields("mortarTransform", mortarTransform);
    fields("explosionRadius", explosionRadius, Engine::AtLeast(0));
    fields("bulletHeight", bulletHeight, Engine::AtLeast(0));
}

Engine::Transform& GrenadeLauncherBehavior::Holder(const BaseCharacterGraphics& graphics) const {
    return graphics.RocketHolderTransform();
}

void GrenadeLauncherBehavior::Initialise(CharacterBehaviour& hero) {
    BaseRangedWeaponBehaviour::Initialise(hero);
    _shootingRadius = Data().AttackRadius();
}

void GrenadeLauncherBehavior::Shoot() {
    // Both times are shares of the cooldown and add up to a quarter of it, so the mortar settles
    // before the next shot: a delay of 2 seconds gives 0.2 down and 0.3 back.
    PlayRecoil(
        *mortarTransform,
        {.distance = 0.5f, .outTime = _attackDelay * 0.1f, .backTime = _attackDelay * 0.15f, .axis = Engine::Up});
    shootParticleSystem->Play();
    // Uses the plain roll, so the hero's multiplier counts once, through the range.
    const float grenadeDamage = RollDamage();
    // Throws std::bad_cast if the weapon's bullet prefab is of another kind.
    auto& grenade = dynamic_cast<GrenadeBulletBehaviour&>(TakeBullet(shootPoint->Rotation()));
    grenade.Initialise(grenadeDamage, Data().BulletSpeed().Random(), *Hero().ClosestEnemyBehaviour(), true,
                       bulletDisableTime, false, _shootingRadius, Hero(), bulletHeight, explosionRadius);
}

} // namespace Skyhaul
