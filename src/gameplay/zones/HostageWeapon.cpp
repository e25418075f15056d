#include "gameplay/zones/HostageWeapon.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "gameplay/weapons/bullets/BaseBulletBehaviour.h"

namespace Skyhaul {

void HostageWeapon::Describe(Engine::Fields& fields) {
    fields("bulletPrefab", bulletPrefab);
    fields("bulletSpeed", bulletSpeed);
    fields("bulletDisableTime", bulletDisableTime);
    fields("shootPoint", shootPoint);
    fields("bulletInPool", bulletInPool);
}

void HostageWeapon::Initialise() {
    _bulletPool = std::make_unique<Orvelle::Pool>(Orvelle::PoolSettings(bulletPrefab, bulletInPool, true));
}

void HostageWeapon::Shot(BaseEnemyBehaviour& target, const Engine::Quat& aim) {
    Engine::SceneObject& bullet = *_bulletPool->GetPooledObject(false);
    bullet.GetTransform().SetPositionAndRotation(shootPoint->Position(), aim);
    bullet.SetActive(true);
    bullet.GetComponent<BaseBulletBehaviour>()->Initialise(static_cast<float>(damage), bulletSpeed, &target, false,
                                                           bulletDisableTime, true, false);
}

} // namespace Skyhaul
