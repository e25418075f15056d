#pragma once

#include "gameplay/weapons/BaseRangedWeaponBehaviour.h"

namespace Skyhaul {

/// Charges while the hero stands facing his enemy, then looses a bolt that leaps from one enemy to the next.
class TeslaGunBehaviour final : public BaseRangedWeaponBehaviour {
public:
    TeslaGunBehaviour() : BaseRangedWeaponBehaviour(3, {.fadeTime = 0.04f, .duration = 0.3f, .gain = 0.8f}) {}

    void Initialise(CharacterBehaviour& hero) override;
    void GunUpdate() override;

private:
    void Describe(Engine::Fields& fields) override;
    Engine::Transform& Holder(const BaseCharacterGraphics& graphics) const override;
    void Shoot() override;

    void StartCharging();
    void HandleChargeInProgress();
    void CompleteCharge();
    void HandleChargeCancellation();
    void CancelCharge();

    Engine::Ref<Engine::SceneObject> lightningLoopParticle; ///< Shown while a full charge waits for a clear shot.
    float chargeDuration = 0.0f;                            ///< Seconds.
    Orvelle::DuoInt targetsHitGoal;
    float stunDuration = 0.2f;

    bool _isCharging = false;
    bool _isCharged = false;
    bool _isChargeParticleActivated = false;
    float _fullChargeTime = 0.0f;
};

} // namespace Skyhaul
