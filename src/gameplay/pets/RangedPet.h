#pragma once

#include "gameplay/pets/CharacterPetBase.h"
#include "gameplay/weapons/bullets/BulletPool.h"

namespace Skyhaul {

/// Stops within range of an enemy and shoots.
class RangedPet : public CharacterPetBase {
public:
    void Initialise(const Pet& record) override;
    void OnAnimatorCallback(PetCallbackType type) override;

protected:
    void Describe(Engine::Fields& fields) override;

    virtual void Shoot(BaseEnemyBehaviour* enemy) { ShootAlong(GetTransform(), enemy); }
    void ShootAlong(const Engine::Transform& aimer, BaseEnemyBehaviour* enemy);

private:
    Engine::Asset<Engine::Template> bulletPrefab;
    Engine::Ref<Engine::Transform> shootPoint;
    float bulletSpeed = 0.0f;       ///< Metres a second.
    float bulletDisableTime = 0.0f; ///< Seconds that a bullet lives.
    int bulletInPool = 0;

    BulletPool _bulletPool;
};

} // namespace Skyhaul
