#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/tween/TweenCase.h"
#include "gameplay/character/IHealth.h"
#include "gameplay/enemies/EnemyCallbackType.h"
#include "gameplay/enemies/EnemyHitEffects.h"
#include "gameplay/enemies/EnemyStats.h"
#include "shell/levels/INavMeshAgent.h"

namespace Engine {
class Animator;
class NavMeshAgent;
} // namespace Engine

namespace Skyhaul {

class CharacterBehaviour;
class EnemyAnimationCallback;
class EnemyRagdollBehavior;
class ZoneEnemyGroup;

/// What every enemy and boss shares: the state machine, taking hits, death and revival. A kind adds its attack.
class BaseEnemyBehaviour : public Engine::Component, public IHealth, public INavMeshAgent {
public:
    enum class EnemyState { Idle, ChasePlayer, AttackPlayer, ReturnToSpawn, SpecialAttack };
    using OnEnemyDiedDelegate = Engine::Event<BaseEnemyBehaviour&>;

    /// Scales the stats in place, so it is called once for each load of the world.
    virtual void Initialise(ZoneEnemyGroup* group, int zoneLevel);
    void OnNavMeshUpdated() override;

    void SetActive();           ///< The hero came into the zone.
    virtual void SetInactive(); ///< The hero left it, or died.
    virtual void OnAggro();
    virtual void ResetEnemy();

    /// Only a hit `fromPlayer` alarms the group.
    virtual void TakeDamage(float damage, const Engine::Vec3& projectilePosition,
                            const Engine::Vec3& projectileDirection, bool push, bool fromPlayer);
    virtual void OnAnimatorCallback(EnemyCallbackType type) = 0;

    /// Enemies shrug off every stun.
    void Stun(float /*duration*/) {}
    bool IsStuned() const { return false; }

    bool IsDead() const { return isDead; }
    float CurrentHealth() const override { return currentHealth; }
    float MaxHealth() const override { return stats.Hp(); }
    const EnemyStats& Stats() const { return stats; }
    EnemyState CurrentState() const { return currentState; }
    Engine::Vec3 MidPosition() const; ///< Where blows land.

    /// Raised last of all that a death does.
    static inline OnEnemyDiedDelegate OnDiedEvent;
    Engine::Event<bool> OnStunned;

protected:
    void Describe(Engine::Fields& fields) override;
    void OnDestroy() override;
    bool IsInitialised() const { return characterBehaviour != nullptr; }

    virtual void HandleState();
    virtual void ChasePlayerBehaviour();
    virtual void AttackPlayerBehaviour() = 0;
    virtual void SpecialAttackBehaviour() { IdleBehaviour(); }
    virtual void AttackPlayer() = 0;
    virtual void RestoreFullHealth();
    virtual void OnDeath();
    virtual void PlayScreamsSound();

    /// The hero is never in range while he is outside the zone.
    bool IsPlayerInRange(float range) const;
    bool CanAttackPlayer() const;
    float DistanceToPlayer() const;
    Engine::Vec3 PlayerPosition() const;
    void SetState(EnemyState state);
    void SetNavMeshActive(bool value);
    void MoveToPosition(const Engine::Vec3& position); ///< Only while the agent is on.
    void RotateTowards(const Engine::Vec3& targetPosition, float speed);
    float GetCurrentDamage() const; ///< A whole number, drawn anew each time.
    void HitAnimation(int animationIndex);

    Engine::Ref<Engine::Animator> animatorRef;
    Engine::Ref<Engine::NavMeshAgent> navMeshAgent;
    EnemyStats stats;
    float chaseDistance = 10.0f;
    float attackDistance = 2.0f;
    float attackCooldown = 1.0f; ///< Seconds.
    float rotationSpeed = 12.0f; ///< Share of the remaining turn made each second while attacking.

    Engine::Ref<CharacterBehaviour> characterBehaviour;
    float currentHealth = 0.0f;
    bool playerInZone = false;
    float lastAttackTime = 0.0f;
    float hitAnimationTime = 0.0f; ///< No new flinch starts before this.

private:
    void Update() override;
    void FixedUpdate() override;

    bool IsAsleep() const;
    void ResumeUpdates();
    void IdleBehaviour();
    void ReturnToSpawnBehaviour();
    void HandlePlayerDeath() { SetInactive(); }
    void SetAlive(bool alive);
    void ApplyPushbackEffect(const Engine::Vec3& projectilePosition, bool push);
    void DropResources() const;
    void FadeIntoGround();

    Engine::Ref<Engine::Collider> enemyCollider;
    Engine::Ref<EnemyAnimationCallback> enemyAnimationCallback;
    Engine::Ref<EnemyRagdollBehavior> ragdoll;
    EnemyHitEffects hitEffects;
    float deathExplosionForce = 700.0f;
    float deathExplosionRadius = 10.0f;
    float sinkDepth = 1.0f;             ///< Metres that the body sinks before it goes.
    float basePushbackForce = 0.25f;    ///< Metres that a hit pushes at full strength.
    float pushbackRecoveryRate = 1.0f;  ///< Metres of push regained each second.
    float minPushbackMultiplier = 0.1f; ///< The share of the push that even a hail of hits keeps.

    Engine::Ref<ZoneEnemyGroup> enemyGroup;
    EnemyState currentState = EnemyState::Idle;
    bool isDead = false;
    Engine::Vec3 spawnPosition = Engine::Zero;
    Engine::Vec3 lastProjectilePosition = Engine::Zero; ///< The body is thrown away from here.
    float currentPushbackForce = 0.0f;
    Orvelle::TweenHandle ragdollCase;
};

} // namespace Skyhaul
