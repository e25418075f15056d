#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <vector>

namespace Skyhaul {

class BaseEnemyBehaviour;

/// A pet's eyes: looks around now and then, and keeps its choice in between even if that enemy dies.
class PetEnemyDetector final : public Engine::Component {
public:
    void Initialise();
    void CustomUpdate();

    BaseEnemyBehaviour* ClosestEnemy() const { return closestEnemy; }
    BaseEnemyBehaviour* GetClosestEnemy() const { return closestEnemy; }
    void SetDetectionRadius(float radius) { detectionRadius = radius; }

private:
    void Describe(Engine::Fields& fields) override;

    void DetectEnemies();

    float checkDelay = 1.0f; ///< Seconds.
    float detectionRadius = 5.0f;
    Engine::LayerMask enemyLayerMask;

    std::vector<BaseEnemyBehaviour*> detectedEnemies; ///< Only valid during a check.
    Engine::Ref<BaseEnemyBehaviour> closestEnemy;
    float nextCheckTime = 0.0f;
    std::array<Engine::Collider*, 5> colliders{};
};

} // namespace Skyhaul
