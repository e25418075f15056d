#pragma once

#include "engine/scene/Component.h"
#include "gameplay/weapons/bullets/BulletPool.h"

namespace Skyhaul {

class BaseEnemyBehaviour;

/// A freed hostage's gun. Its hits are not the hero's, so they alarm no group.
class HostageWeapon final : public Engine::Component {
public:
    void Initialise();
    void SetDamage(int value) { damage = value; }
    void Shot(BaseEnemyBehaviour& target, const Engine::Quat& aim);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Asset<Engine::Template> bulletPrefab;
    float bulletSpeed = 20.0f;      ///< Metres a second.
    float bulletDisableTime = 2.0f; ///< Seconds.
    Engine::Ref<Engine::Transform> shootPoint;
    int bulletInPool = 3;
    int damage = 10;
    BulletPool _bulletPool;
};

} // namespace Skyhaul
