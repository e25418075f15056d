/*
 * Picks the nearest living enemy around the pet once every `checkDelay` seconds. Between checks
 * the cached choice is what callers get, so they have to test for its death themselves.
 */
#include "gameplay/pets/PetEnemyDetector.h"

#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/weapons/HeroDamage.h"

#include <algorithm>

namespace Skyhaul {

void PetEnemyDetector::Describe(Engine::Fields& fields) {
    fields("checkDelay", checkDelay, Engine::AtLeast(0));
    fields("detectionRadius", detectionRadius, Engine::AtLeast(0));
    fields("enemyLayerMask", enemyLayerMask);
}

void PetEnemyDetector::Initialise() {
    closestEnemy = nullptr;
    // One slot for each entry of the collider buffer, so a check need not grow the list.
    detectedEnemies.reserve(colliders.size());
}

void PetEnemyDetector::CustomUpdate() {
    if (Engine::Time::Now() < nextCheckTime) return;
    nextCheckTime = Engine::Time::Now() + checkDelay;
    DetectEnemies();
    const auto closest = std::ranges::min_element(detectedEnemies, {}, [this](const BaseEnemyBehaviour* enemy) {
        // Squared lengths sort the same way as lengths and save the square root.
        return Engine::SqrLength(enemy->GetTransform().Position() - GetTransform().Position());
    });
    // An empty list clears the previous choice.
    closestEnemy = closest == detectedEnemies.end() ? nullptr : *closest;
}

void PetEnemyDetector::DetectEnemies() {
    detectedEnemies.clear();
    const Engine::Vec3 center = GetTransform().Position();
    for (const auto* collider : Engine::Physics::OverlapSphere(center, detectionRadius, enemyLayerMask, colliders)) {
        if (BaseEnemyBehaviour* enemy = LivingEnemyOf(*collider)) detectedEnemies.push_back(enemy);
    }
}

} // namespace Skyhaul
