/*
 * Ties each name in a weapon's tuning file to its field and holds every number to 0 or more; the
 * values are then read through the const getters.
 */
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
    fields("soundDelay", soundDelay, Engine::AtLeast(0));
    fields("powerScalingFactor", powerScalingFactor, Engine::AtLeast(0));
    fields("damage", damage, Engine::AtLeast(0));
    fields("attackRadius", attackRadius, Engine::AtLeast(0));
    fields("attackCooldown", attackCooldown, Engine::AtLeast(0));
    fields("spread", spread, Engine::AtLeast(0));
    fields("power", power, Engine::AtLeast(0));
    fields("bulletsPerShot", bulletsPerShot, Engine::AtLeast(0));
    fields("bulletSpeed", bulletSpeed, Engine::AtLeast(0));
    // An entry with no weapon prefab may leave its sounds empty, but one that has a prefab must
    // name a sound.
    fields.Check(!weaponPrefab || !attackSounds.empty(), "at least one of attackSounds");
}

} // namespace Skyhaul
