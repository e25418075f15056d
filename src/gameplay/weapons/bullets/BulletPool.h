#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Math.h"

#include <memory>

namespace Engine {
class Template;
}

namespace Orvelle {
class Pool;
}

namespace Skyhaul {

class BaseBulletBehaviour;

/// One shooter's own bullets. It grows when they are all in the air, and they go when it does.
class BulletPool {
public:
    BulletPool();
    ~BulletPool();

    void Create(const Engine::Asset<Engine::Template>& bulletPrefab, int size); ///< In place of any earlier bullets.
    void ReturnAll();
    void Clear();

    /// A bullet at the muzzle, still to be initialised. It counts as having come from above `shooter`, so it also
    /// hits what stands nearer than the end of the barrel.
    BaseBulletBehaviour& Take(const Engine::Vec3& shooter, const Engine::Vec3& muzzle, const Engine::Quat& rotation);

private:
    std::unique_ptr<Orvelle::Pool> pool;
};

} // namespace Skyhaul
