#pragma once

#include "gameplay/weapons/BaseRangedWeaponBehaviour.h"

namespace Skyhaul {

/// One quick bullet at a time.
class PistolBehaviour final : public BaseRangedWeaponBehaviour {
public:
    PistolBehaviour() : BaseRangedWeaponBehaviour(5, {.fadeTime = 0.02f, .duration = 0.2f, .gain = 0.4f}) {}

    void RecalculateDamage() override;

private:
    Engine::Transform& Holder(const BaseCharacterGraphics& graphics) const override;
    void Shoot() override;

    float _bulletSpeed = 0.0f; ///< Drawn once for each initialisation.
};

} // namespace Skyhaul
