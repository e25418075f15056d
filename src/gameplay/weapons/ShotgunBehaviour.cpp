/*
 * Fires a random number of pellets at once, each with its own damage and speed, behind a single
 * recoil and flash.
 */
#include "gameplay/weapons/ShotgunBehaviour.h"

#include "engine/render/effects/ParticleSystem.h"
#include "gameplay/character/BaseCharacterGraphics.h"

namespace Skyhaul {

Engine::Transform& ShotgunBehaviour::Holder(const BaseCharacterGraphics& graphics) const {
    return graphics.ShootGunHolderTransform();
}

void ShotgunBehaviour::Shoot() {
    PlayRecoil(GetTransform(), {.distance = 0.25f, .outTime = 0.15f, .backTime = 0.2f});
    shootParticleSystem->Play();
    // Drawn once, before the loop, so the count can't change during a shot.
    const int pellets = Data().BulletsPerShot().Random();
    for (int index = 0; index < pellets; ++index) {
        const float pelletDamage = RollBulletDamage();
        BaseBulletBehaviour& pellet = FireBullet(pelletDamage, Data().BulletSpeed().Random());
        // Leaves the first pellet on the hero's facing, so one always goes where he aims.
        if (index > 0) Scatter(pellet, _bulletSpreadAngle);
    }
}

} // namespace Skyhaul
