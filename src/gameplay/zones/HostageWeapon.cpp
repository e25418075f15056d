/*
 * Fires a hostage's bullets out of a pool that Initialise must fill before the first Shot.
 */
#include "gameplay/zones/HostageWeapon.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "gameplay/weapons/bullets/BaseBulletBehaviour.h"

namespace Skyhaul {

void HostageWeapon::Describe(Engine::Fields& fields) {
    fields("bulletPrefab", bulletPrefab);
    fields("bulletSpeed", bulletSpeed, Engine::AtLeast(0));
    fields("bulletDisableTime", bulletDisableTime, Engine::AtLeast(0));
    fields("shootPoint", shootPoint);
    fields("bulletInPool", bulletInPool, Engine::AtLeast(0));
}

void HostageWeapon::Initialise() {
    _bulletPool.Create(bulletPrefab, bulletInPool);
}

void HostageWeapon::Shot(BaseEnemyBehaviour& target, const Engine::Quat& aim) {
    BaseBulletBehaviour& bullet = _bulletPool.Take(GetTransform().Position(), shootPoint->Position(), aim);
    // Damage is read at the moment of firing, so a SetDamage call counts from the next bullet on
    // and does not reach those already given their figure.
    bullet.Initialise(static_cast<float>(damage), bulletSpeed, &target, false, bulletDisableTime, true, false);
}

} // namespace Skyhaul
