#pragma once

#include "engine/scene/Component.h"
#include "gameplay/pets/PetCallbackType.h"

namespace Engine {
class Animator;
class NavMeshAgent;
} // namespace Engine

namespace Skyhaul {

class BaseEnemyBehaviour;
class Pet;
class PetAnimationCallback;
class PetEnemyDetector;

/// A companion that follows the hero and attacks enemies near him. A kind adds what its attack does.
class CharacterPetBase : public Engine::Component {
public:
    enum class PetState { Idle, FollowPlayer, Attack, ReturnToPlayer };

    virtual void Initialise(const Pet& record);
    virtual void OnAnimatorCallback(PetCallbackType type) = 0;
    virtual void CustomUpdate(); ///< From the hero, every frame.

    // Both read the pet's record again.
    void OnChangedDamage();
    void OnChangedAttackSpeed();

    PetState CurrentState() const { return currentState; }

protected:
    void Describe(Engine::Fields& fields) override;

    virtual void HandleIdleState();
    virtual void HandleFollowPlayerState();
    virtual void HandleAttackState();
    virtual void HandleReturnToPlayerState();
    virtual void RotateTowardsTarget(Engine::Transform& self, const Engine::Vec3& target);
    virtual bool IsFacingTarget(const Engine::Transform& self, const Engine::Vec3& target, float minAngle) const;
    virtual void PerformAttack();
    virtual void ChangeState(PetState state);

    void FollowPlayer();
    /// Takes the closest enemy as the target. False when it left the fight instead: for `withoutTarget`, or for the
    /// hero.
    bool KeepFighting(PetState withoutTarget);
    bool IsTargetInRange() const;
    /// Attacks if `aimer` faces the target, and turns it further that way.
    void AimAndAttack(Engine::Transform& aimer);
    /// Plays the attack, whose animation events do the rest. False while it is cooling down.
    bool StartAttackAnimation();

    Engine::Ref<Engine::NavMeshAgent> agent;
    int damage = 0;
    Engine::Ref<BaseEnemyBehaviour> currentTarget;

private:
    float DistanceToPlayer() const;
    void RunTo(const Engine::Vec3& destination);
    void MakeRoomForPlayer();
    Engine::Vec3 WayOut(const Engine::Vec3& offset) const;

    Engine::Ref<Engine::Animator> animator;
    // Metres from the hero.
    float followDistance = 2.0f;    ///< Beyond this it follows.
    float attackDistance = 6.0f;    ///< Beyond this it drops everything and hurries back.
    float returnDistance = 1.0f;    ///< Within this, and the tolerance, it is back.
    float teleportDistance = 15.0f; ///< Beyond this it is put behind him.
    float returnDistanceTolerance = 0.5f;
    float stopDistance = 1.0f;
    float playerRoom = 1.1f;             ///< It keeps this far from his middle, out of his way and out of his body.
    float frontRoom = 2.0f;              ///< And this far down the screen from him it keeps to one side or the other.
    float attackRange = 3.0f;            ///< Metres from the target.
    float minAttackAngle = 5.0f;         ///< Degrees by which it may face past the target.
    float rotationSpeedToTarget = 14.0f; ///< Share of the remaining turn made each second.
    Engine::Ref<PetEnemyDetector> enemyDetector;
    Engine::Ref<PetAnimationCallback> animationCallback;

    float attackCooldown = 0.0f; ///< Seconds.
    float normalSpeed = 0.0f;
    PetState currentState = PetState::Idle;
    float lastAttackTime = 0.0f;
    Engine::Ref<Engine::Transform> playerTransform;
    const Pet* pet = nullptr;
};

} // namespace Skyhaul
