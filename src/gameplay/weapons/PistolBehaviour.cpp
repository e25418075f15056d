/*
 * Fires a single scattered bullet a shot, at a speed that stays the same until RecalculateDamage
 * draws another.
 */
#include "gameplay/weapons/PistolBehaviour.h"

#include "engine/render/effects/ParticleSystem.h"
#include "gameplay/character/BaseCharacterGraphics.h"

namespace Skyhaul {

Engine::Transform& PistolBehaviour::Holder(const BaseCharacterGraphics& graphics) const {
    return graphics.PistolHolderTransform();
}

void PistolBehaviour::RecalculateDamage() {
    BaseRangedWeaponBehaviour::RecalculateDamage();
    _bulletSpeed = Data().BulletSpeed().Random();
}

void PistolBehaviour::Shoot() {
    // These times are fixed at 0.15 seconds in all, so with a shorter cooldown the next shot cuts
    // the recoil off.
    PlayRecoil(GetTransform(), {.distance = 0.1f, .outTime = 0.05f, .backTime = 0.1f});
    shootParticleSystem->Play();
    Scatter(FireBullet(RollBulletDamage(), _bulletSpeed), _bulletSpreadAngle);
}

} // namespace Skyhaul
