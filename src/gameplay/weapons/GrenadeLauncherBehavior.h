#pragma once

#include "gameplay/weapons/BaseRangedWeaponBehaviour.h"

namespace Skyhaul {

/// Lobs a grenade at the place where the enemy stands.
class GrenadeLauncherBehavior final : public BaseRangedWeaponBehaviour {
public:
    GrenadeLauncherBehavior() : BaseRangedWeaponBehaviour(2, {.fadeTime = 0.05f, .duration = 0.3f, .gain = 0.8f}) {}

    void Initialise(CharacterBehaviour& hero) override;

private:
    void Describe(Engine::Fields& fields) override;
    Engine::Transform& Holder(const BaseCharacterGraphics& graphics) const override;
    void Shoot() override;

    Engine::Ref<Engine::Transform> mortarTransform; ///< Rests at its parent's origin.
    float explosionRadius = 2.5f;
    Orvelle::DuoFloat bulletHeight; ///< Metres of arc, from the nearest throw to the farthest.

    float _shootingRadius = 0.0f;
};

} // namespace Skyhaul
