/*
 * Carries a pooled bullet from launch to hit. BulletPool places it and calls ComeFrom; Initialise
 * then sets its values and starts the lifetime timer, and FixedUpdate moves it forward. Touching a
 * living enemy leads through BackUpTo and OnEnemyTouched to Strike, while anything off the enemy
 * layer leads to OnObstacleHitted. Subclasses override these steps, and the flight ends in
 * Deactivate.
 */
#include "gameplay/weapons/bullets/BaseBulletBehaviour.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "framework/effects/ParticlesController.h"
#include "framework/tween/Tween.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/weapons/HeroDamage.h"

namespace Skyhaul {
namespace {

constexpr float BodyRadius = 0.5f; ///< Metres from an enemy's middle at which a bullet that overshot is said to hit.

} // namespace

void BaseBulletBehaviour::Initialise(float itsDamage, float itsSpeed, BaseEnemyBehaviour* target, bool pushModel,
                                     float autoDisableTime, bool disableOnHit, bool firedByPlayer) {
    damage = itsDamage;
    speed = itsSpeed;
    currentTarget = target;
    push = pushModel;
    lifetime = autoDisableTime;
    autoDisableOnHit = disableOnHit;
    ownerPlayer = firedByPlayer;
    StartLifetime();
}

void BaseBulletBehaviour::ComeFrom(const Engine::Vec3& point) {
    origin = point;
    GetComponent<Engine::Collider>()->SweepFrom(point);
}

void BaseBulletBehaviour::FixedUpdate() {
    if (speed != 0.0f) GetTransform().Translate(GetTransform().Forward() * (speed * Engine::Time::FixedDelta));
}

void BaseBulletBehaviour::OnDisable() {
    // A timer left running would switch the bullet off in the middle of its next flight, once the
    // pool had handed it out again.
    Orvelle::KillActive(disableTweenCase);
}

void BaseBulletBehaviour::OnTriggerEnter(Engine::Collider& other) {
    // A collider on the enemy layer with no living enemy is neither an obstacle nor a hit, so the
    // bullet flies on.
    if (!IsOnEnemyLayer(other)) return OnObstacleHitted();
    if (BaseEnemyBehaviour* enemy = LivingEnemyOf(other)) {
        BackUpTo(*enemy);
        OnEnemyTouched(*enemy);
    }
}

/// At point-blank range the muzzle is beyond the enemy, and a hit from there would knock it towards the shooter.
void BaseBulletBehaviour::BackUpTo(const BaseEnemyBehaviour& enemy) {
    const Engine::Vec3 way = GetTransform().Position() - origin;
    const Engine::Vec3 heading = Engine::Normalized(way);
    const float enemyAlong = glm::dot(Engine::Flat(enemy.GetTransform().Position() - origin), heading);
    // Only an enemy between the origin and the bullet moves it back. With the muzzle 1.2 m out and
    // the enemy 0.8 m along the way, the bullet lands 0.3 m from the origin, facing outwards.
    if (enemyAlong <= 0.0f || enemyAlong >= Engine::Length(Engine::Flat(way))) return;
    GetTransform().SetPositionAndRotation(origin + heading * (enemyAlong - BodyRadius), Engine::LookRotation(heading));
}

void BaseBulletBehaviour::OnEnemyTouched(BaseEnemyBehaviour& enemy) {
    Orvelle::KillActive(disableTweenCase);
    if (autoDisableOnHit) Deactivate();
    Strike(enemy, GetTransform().Forward(), push);
    OnEnemyHitted(&enemy);
    HealOwner();
}

void BaseBulletBehaviour::OnObstacleHitted() {
    Deactivate();
}

void BaseBulletBehaviour::StartLifetime() {
    // Stopping the old timer first lets a caller restart the full time. A lifetime of 0 sets no
    // timer at all.
    Orvelle::KillActive(disableTweenCase);
    if (lifetime > 0.0f)
        disableTweenCase = Orvelle::Tween::DelayedCall(lifetime, {this, &BaseBulletBehaviour::Deactivate});
}

void BaseBulletBehaviour::Strike(BaseEnemyBehaviour& enemy, const Engine::Vec3& direction, bool pushBack) const {
    enemy.TakeDamage(DamageToDeal(damage), GetTransform().Position(), direction, pushBack, ownerPlayer);
}

void BaseBulletBehaviour::HealOwner() const {
    if (ownerPlayer) HealByVampirism(damage);
}

void BaseBulletBehaviour::PlayEffect(int particleHash) const {
    if (auto* effect = Orvelle::ParticlesController::PlayParticle(particleHash)) {
        effect->SetPosition(GetTransform().Position());
    }
}

void BaseBulletBehaviour::Deactivate() {
    Object().SetActive(false);
}

} // namespace Skyhaul
