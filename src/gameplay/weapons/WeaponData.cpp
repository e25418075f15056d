#include "gameplay/weapons/WeaponData.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"

namespace Skyhaul {

void WeaponData::Describe(Engine::Fields& fields) {
    fields("weaponPrefab", weaponPrefab);
    fields("bulletPrefab", bulletPrefab);
    fields("modelPrefab", modelPrefab);
    fields("attackSounds", attackSounds);
    fields("soundDelay", soundDelay);
    fields("powerScalingFactor", powerScalingFactor);
    fields("damage", damage);
    fields("attackRadius", attackRadius);
    fields("attackCooldown", attackCooldown);
    fields("spread", spread);
    fields("power", power);
    fields("bulletsPerShot", bulletsPerShot);
    fields("bulletSpeed", bulletSpeed);
    fields.Check(!weaponPrefab || !attackSounds.empty(), "at least one of attackSounds");
}

} // namespace Skyhaul
