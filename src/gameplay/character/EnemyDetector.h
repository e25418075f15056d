#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class SphereCollider;
}

namespace Skyhaul {

class BaseEnemyBehaviour;
class IEnemyDetector;

/// A trigger sphere as wide as the weapon's reach, which reports each change of the closest live enemy inside it.
class EnemyDetector final : public Engine::Component {
public:
    void Initialise(IEnemyDetector& owner);
    void CustomUpdate();
    void SetRadius(float radius);

    void ActivateDetector();
    void DeactivateDetector();
    void StartEnemyDetection();
    void StopEnemyDetection();
    void Reload(); ///< Forgets everyone, and reports nothing.
    void ClearEnemiesList();

    void AddEnemy(BaseEnemyBehaviour& enemy);
    void RemoveEnemy(BaseEnemyBehaviour& enemy);
    void TryAddClosestEnemy(BaseEnemyBehaviour& enemy);
    void UpdateClosestEnemy();

    Engine::SphereCollider& DetectorCollider() const { return *detectorCollider; }
    std::span<const Engine::Ref<BaseEnemyBehaviour>> DetectedEnemies() const { return detectedEnemies; }
    int detectedEnemiesCount() const { return static_cast<int>(detectedEnemies.size()); }
    BaseEnemyBehaviour* ClosestEnemy() const { return closestEnemy; }
    float DetectorRadius() const;

private:
    void Describe(Engine::Fields& fields) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void OnEnemyDied(BaseEnemyBehaviour& enemy) { RemoveEnemy(enemy); }
    bool IsListed(const BaseEnemyBehaviour& enemy) const;

    float checkDelay = 1.0f; ///< Seconds between two looks at a crowd.
    Engine::Ref<Engine::SphereCollider> detectorCollider;
    std::vector<Engine::Ref<BaseEnemyBehaviour>> detectedEnemies; ///< In order of entry.
    Engine::Ref<BaseEnemyBehaviour> closestEnemy;
    float nextClosestCheckTime = 0.0f;
    Engine::Ref<IEnemyDetector> enemyDetector;
};

} // namespace Skyhaul
