#pragma once

#include "gameplay/weapons/BaseRangedWeaponBehaviour.h"

namespace Skyhaul {

/// A spinning barrel that pours out one or more streams of bullets.
class MinigunBehaviour final : public BaseRangedWeaponBehaviour {
public:
    MinigunBehaviour() : BaseRangedWeaponBehaviour(10, {.fadeTime = 0.03f, .duration = 0.2f, .gain = 0.5f}) {}

    void GunUpdate() override;
    void RecalculateDamage() override;

private:
    void Describe(Engine::Fields& fields) override;
    Engine::Transform& Holder(const BaseCharacterGraphics& graphics) const override;
    void Shoot() override;

    void TurnBarrel();

    Engine::Ref<Engine::Transform> barrelTransform;
    float fireRotationSpeed = 30.0f;       ///< Degrees a second.
    std::vector<float> bulletStreamAngles; ///< Degrees off the hero's facing; a shot has a bullet for each.
    float _spread = 0.0f;                  ///< Degrees either way that a bullet may stray from its stream.
};

} // namespace Skyhaul
