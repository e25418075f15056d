/*
 * Keeps a list of the enemies inside a trigger sphere and tells one owner when the closest live
 * one changes. Trigger callbacks, deaths and transport events edit the list, and
 * UpdateClosestEnemy then picks a winner and compares it with the stored one before reporting.
 * Initialise has to come first, because it sets the owner that receives those reports.
 */
#include "gameplay/character/EnemyDetector.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"

#include <algorithm>
#include <limits>

namespace Skyhaul {

void EnemyDetector::Describe(Engine::Fields& fields) {
    fields("checkDelay", checkDelay, Engine::AtLeast(0));
    fields("detectorCollider", detectorCollider);
}

void EnemyDetector::Initialise(IEnemyDetector& owner) {
    enemyDetector = &owner;
    if (!detectorCollider) detectorCollider = GetComponent<Engine::SphereCollider>();
    CharacterBehaviour::OnEnterTransport.Add(this, &EnemyDetector::StopEnemyDetection);
    CharacterBehaviour::OnExitTransport.Add(this, &EnemyDetector::StartEnemyDetection);
    BaseEnemyBehaviour::OnDiedEvent.Add(this, &EnemyDetector::OnEnemyDied);
}

void EnemyDetector::CustomUpdate() {
    // Entry and exit already rescan, so the timer serves only a crowd of two or more, whose order
    // can change as they walk.
    if (detectedEnemiesCount() < 2 || Engine::Time::Now() <= nextClosestCheckTime) return;
    nextClosestCheckTime = Engine::Time::Now() + checkDelay;
    UpdateClosestEnemy();
}

float EnemyDetector::DetectorRadius() const {
    return detectorCollider->Radius();
}

void EnemyDetector::SetRadius(float radius) {
    detectorCollider->SetRadius(radius);
}

// Reload forgets the old closest enemy in silence, so the null is sent by hand. The owner hears it
// even if there was no closest enemy before.
void EnemyDetector::ActivateDetector() {
    Object().SetActive(true);
    StartEnemyDetection();
    Reload();
    enemyDetector->OnCloseEnemyChanged(nullptr);
}

void EnemyDetector::DeactivateDetector() {
    Object().SetActive(false);
    StopEnemyDetection();
    enemyDetector->OnCloseEnemyChanged(nullptr);
}

void EnemyDetector::StartEnemyDetection() {
    SetEnabled(true);
    detectorCollider->SetEnabled(true);
}

void EnemyDetector::StopEnemyDetection() {
    ClearEnemiesList();
    SetEnabled(false);
    detectorCollider->SetEnabled(false);
}

void EnemyDetector::Reload() {
    detectedEnemies.clear();
    closestEnemy = nullptr;
}

// An empty list yields no winner, so the owner hears null if an enemy was closest until now.
void EnemyDetector::ClearEnemiesList() {
    detectedEnemies.clear();
    UpdateClosestEnemy();
}

void EnemyDetector::OnTriggerEnter(Engine::Collider& other) {
    if (auto* const enemy = other.GetComponent<BaseEnemyBehaviour>()) AddEnemy(*enemy);
}

void EnemyDetector::OnTriggerExit(Engine::Collider& other) {
    if (auto* const enemy = other.GetComponent<BaseEnemyBehaviour>()) RemoveEnemy(*enemy);
}

bool EnemyDetector::IsListed(const BaseEnemyBehaviour& enemy) const {
    return std::ranges::any_of(detectedEnemies, [&](const BaseEnemyBehaviour* listed) { return listed == &enemy; });
}

void EnemyDetector::AddEnemy(BaseEnemyBehaviour& enemy) {
    if (IsListed(enemy)) return;
    detectedEnemies.emplace_back(&enemy);
    UpdateClosestEnemy();
}

void EnemyDetector::RemoveEnemy(BaseEnemyBehaviour& enemy) {
    // The death event also brings enemies that were not listed; they erase nothing and cost no
    // rescan.
    if (std::erase(detectedEnemies, &enemy) > 0) UpdateClosestEnemy();
}

// Takes in an enemy without waiting for the trigger, if its position lies within the radius. One
// already listed just prompts a rescan.
void EnemyDetector::TryAddClosestEnemy(BaseEnemyBehaviour& enemy) {
    if (IsListed(enemy)) return UpdateClosestEnemy();
    if (Engine::Distance(GetTransform().Position(), enemy.GetTransform().Position()) <= DetectorRadius())
        AddEnemy(enemy);
}

void EnemyDetector::UpdateClosestEnemy() {
    BaseEnemyBehaviour* winner = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (BaseEnemyBehaviour* const enemy : detectedEnemies) {
        if (!enemy || enemy->IsDead()) continue;
        // Squared lengths keep the order without a root: 3 m and 4 m compare as 9 and 16. On a tie
        // the earlier entry stays.
        const float distance = Engine::SqrLength(enemy->GetTransform().Position() - GetTransform().Position());
        if (distance >= least) continue;
        least = distance;
        winner = enemy;
    }
    if (winner == closestEnemy) return;
    // Stored before the report, so an owner that asks for ClosestEnemy during the call gets the
    // new one.
    closestEnemy = winner;
    enemyDetector->OnCloseEnemyChanged(winner);
}

} // namespace Skyhaul
