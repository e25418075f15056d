#pragma once

#include "gameplay/weapons/BaseRangedWeaponBehaviour.h"

namespace Skyhaul {

/// A fan of pellets, of which the first flies straight.
class ShotgunBehaviour final : public BaseRangedWeaponBehaviour {
public:
    ShotgunBehaviour() : BaseRangedWeaponBehaviour(6, {.fadeTime = 0.04f, .duration = 0.3f, .gain = 0.6f}) {}

private:
    Engine::Transform& Holder(const BaseCharacterGraphics& graphics) const override;
    void Shoot() override;
};

} // namespace Skyhaul
