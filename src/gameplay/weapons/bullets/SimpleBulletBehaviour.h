#pragma once

#include "gameplay/weapons/bullets/BaseBulletBehaviour.h"

namespace Skyhaul {

/// Flies straight and hits once.
class SimpleBulletBehaviour final : public BaseBulletBehaviour {
private:
    void OnEnemyHitted(BaseEnemyBehaviour* /*enemy*/) override {}
};

} // namespace Skyhaul
