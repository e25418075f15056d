#pragma once

#include "gameplay/character/BaseCharacterGraphics.h"

namespace Skyhaul {

/// Tells the hero's animator how he runs, strafes, falls and gets up.
class CharacterGraphics final : public BaseCharacterGraphics {
public:
    static constexpr float DefaultDeathSeconds = 1.0f; ///< Without a clip to go by.

    void OnMovingStarted() override { SetRunning(true); }
    void OnMovingStoped() override { SetRunning(false); }
    void OnMoving(float speedPercent, const Engine::Vec3& direction, bool isTargetFound,
                  WeaponType currentWeaponType) override;
    void OnDeath() override;
    void OnRevive() override;
    void Unload() override {}
    void Reload() override;
    void Disable() override { StopMovementAnimation(); }
    void Activate() override { StopMovementAnimation(); }

    float GetDeathAnimationLength() const;

private:
    void GripWeapon(float weight) override;
    void SetRunning(bool running);
    void SetStride(float speed, Engine::Vec2 heading); ///< `heading` is seen from the hero: y is straight ahead.
    void StopMovementAnimation() { SetStride(1.0f, Engine::Vec2(0.0f)); }

    float rigWeightInDeath = 0.0f; ///< What the weapon in hand wants of the rig when he gets up.
};

} // namespace Skyhaul
