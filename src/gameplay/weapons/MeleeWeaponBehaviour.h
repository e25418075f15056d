#pragma once

#include "gameplay/weapons/BaseGunBehaviour.h"

namespace Engine {
class TrailRenderer;
}

namespace Skyhaul {

/// Strikes everything around the hero, whether he stands or runs.
class MeleeWeaponBehaviour final : public BaseGunBehaviour {
public:
    Skyhaul::WeaponType WeaponType() const override { return Skyhaul::WeaponType::Melee; }

    void Initialise(CharacterBehaviour& hero) override;
    void GunUpdate() override;
    void RecalculateDamage() override;

private:
    void Describe(Engine::Fields& fields) override;
    void OnDestroy() override;
    Engine::Transform& Holder(const BaseCharacterGraphics& graphics) const override;

    void StartSwing();
    void PlaySwingSound();
    void ApplyDamage();
    void ShowTrail(bool shown);

    float damageDelayFraction = 0.5f;                 ///< How far into the swing's clip the blow lands.
    Engine::Ref<Engine::TrailRenderer> trailRenderer; ///< Optional.

    float attackRadius = 2.0f;
    float attackCooldown = 1.0f; ///< Seconds from a blow to the start of the next swing.
    float _nextAttackTime = 0.0f;
    bool _isAttacking = false;
    Orvelle::TweenHandle delayDamage;
    Orvelle::TweenHandle delaySound;
};

} // namespace Skyhaul
