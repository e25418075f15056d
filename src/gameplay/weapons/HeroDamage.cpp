/*
 * Decides whom a blow may hurt, how much it deals and what it heals. Callers should heal by the
 * result of DamageToDeal rather than by the raw roll, so that switched-off damage passes on zero.
 */
#include "gameplay/weapons/HeroDamage.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "framework/utilities/PhysicsHelper.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "progression/inventory/VampirismCalculator.h"
#include "shell/startup/GameController.h"

namespace Skyhaul {

bool IsOnEnemyLayer(const Engine::Collider& collider) {
    return collider.Object().Layer() == Orvelle::PhysicsHelper::LAYER_ENEMY;
}

BaseEnemyBehaviour* LivingEnemyOf(const Engine::Collider& collider) {
    auto* enemy = collider.GetComponent<BaseEnemyBehaviour>();
    // A collider without an enemy and one of a dead enemy both give null, so callers need a single
    // check.
    return enemy && !enemy->IsDead() ? enemy : nullptr;
}

float DamageToDeal(float damage) {
    return CharacterBehaviour::NoDamage() ? 0.0f : damage;
}

void HealByVampirism(float damage) {
    if (GameController::SecondVersion()) VampirismCalculator::ApplyVampirism(damage);
}

} // namespace Skyhaul
