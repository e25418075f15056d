#pragma once

#include "gameplay/pets/RangedPet.h"

namespace Skyhaul {

/// Never leaves the hero's side: it shoots on the move, turning only its gun.
class FlyingDronePet final : public RangedPet {
public:
    void CustomUpdate() override;
    void OnAnimatorCallback(PetCallbackType type) override;

private:
    void Describe(Engine::Fields& fields) override;
    void HandleAttackState() override;
    void PerformAttack() override { StartAttackAnimation(); }
    void ChangeState(PetState state) override;
    void Shoot(BaseEnemyBehaviour* enemy) override;

    Engine::Ref<Engine::Transform> propellerLeft;
    Engine::Ref<Engine::Transform> propellerRight;
    float propellerRotationSpeed = 360.0f; ///< Degrees a second.
    Engine::Ref<Engine::Transform> gunTransform;
};

} // namespace Skyhaul
