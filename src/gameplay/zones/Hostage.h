#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {
class Animator;
class BoxCollider;
} // namespace Engine

namespace Skyhaul {

class BaseEnemyBehaviour;
class HostageWeapon;
class Zone;

/// The figure of a camp: in his cage, or out of it and shooting at the enemies of his zone.
class Hostage final : public Engine::Component {
public:
    void Initialise(Zone& itsZone);
    void CustomUpdate(); ///< His part of the zone's tick.

    void SetCaptiveState();
    void SetRescuedState();
    void SetRobbedState();
    void EnableEnemySearch();
    void DisableEnemySearch();

    HostageWeapon& Weapon() const { return *hostageWeapon; }

private:
    void Describe(Engine::Fields& fields) override;
    void Update() override;

    void UpdateCurrentTarget();
    bool HasLivingTarget() const;
    void Attack();

    Engine::Ref<HostageWeapon> hostageWeapon;
    Engine::Ref<Engine::Animator> animatorRef;
    float rotationSpeed = 8.0f;  ///< Share of the remaining turn made each second.
    float attackCooldown = 1.5f; ///< Seconds.
    Engine::LayerMask enemyLayerMask;

    Engine::Ref<BaseEnemyBehaviour> currentTarget;
    Engine::Ref<Engine::BoxCollider> detectionBoxCollider;
    float lastAttackTime = 0.0f;
    bool isEnemySearchEnabled = false;
    Engine::Vec3 defaultLocalPosition = Engine::Zero; ///< In the cage.
    std::array<Engine::Collider*, 5> detectedColliders{};
    Engine::Ref<Zone> zone;
};

} // namespace Skyhaul
