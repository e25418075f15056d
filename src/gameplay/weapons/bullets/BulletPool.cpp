/*
 * Keeps one shooter's bullets in a pool that Create builds and Take draws from. Create has to come
 * before Take, while ReturnAll and Clear do nothing without a pool.
 */
#include "gameplay/weapons/bullets/BulletPool.h"

#include "framework/pools/Pool.h"
#include "gameplay/weapons/bullets/BaseBulletBehaviour.h"

namespace Skyhaul {

// Defined here, where Pool is a complete type, because unique_ptr needs that to delete it.
BulletPool::BulletPool() = default;
BulletPool::~BulletPool() = default;

void BulletPool::Create(const Engine::Asset<Engine::Template>& bulletPrefab, int size) {
    Clear();
    pool = std::make_unique<Orvelle::Pool>(Orvelle::PoolSettings(bulletPrefab, size, true));
    pool->Initialize();
}

void BulletPool::ReturnAll() {
    if (pool) pool->ReturnToPoolEverything();
}

void BulletPool::Clear() {
    pool.reset();
}

BaseBulletBehaviour& BulletPool::Take(const Engine::Vec3& shooter, const Engine::Vec3& muzzle,
                                      const Engine::Quat& rotation) {
    const auto placement = Orvelle::PooledObjectSettings(true).SetPosition(muzzle).SetRotation(rotation);
    BaseBulletBehaviour& bullet = *pool->GetPooledObject(placement)->GetComponent<BaseBulletBehaviour>();
    // Taken at the muzzle's height, so the way is level: shooter (2, 0, 3) and muzzle (2, 1.2, 4)
    // give (2, 1.2, 3).
    bullet.ComeFrom({shooter.x, muzzle.y, shooter.z});
    return bullet;
}

} // namespace Skyhaul
