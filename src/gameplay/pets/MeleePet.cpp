/*
 * Deals the bite's damage when the clip's Hit event arrives and lets the pet move again at
 * HitFinish.
 */
#include "gameplay/pets/MeleePet.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Transform.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"

namespace Skyhaul {

void MeleePet::OnAnimatorCallback(PetCallbackType type) {
    if (!currentTarget) return;
    if (type == PetCallbackType::HitFinish) agent->SetStopped(false);
    // The range is tested again because the enemy may have moved since the clip began.
    if (type == PetCallbackType::Hit && IsTargetInRange()) {
        const Engine::Vec3 direction = -currentTarget->GetTransform().Forward();
        currentTarget->TakeDamage(static_cast<float>(damage), currentTarget->MidPosition(), direction, false, false);
    }
}

} // namespace Skyhaul
