/*
 * Flies a bolt that stuns what it hits and then turns towards another enemy near it. Each touch
 * runs Strike, then OnEnemyHitted, which counts the hit, and then Leap, until the goal is reached
 * or FindNextTarget comes back empty. previousTarget, hitsPerformed and the falling damage carry
 * the chain from one touch to the next, and Initialise resets them for each flight.
 */
#include "gameplay/weapons/bullets/TeslaBulletBehaviour.h"

#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "framework/tween/TransformTweens.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/weapons/HeroDamage.h"

namespace Skyhaul {

using namespace Engine;

namespace {

constexpr float ChainedDamageShare = 0.3f;

} // namespace

void TeslaBulletBehaviour::Describe(Fields& fields) {
    LaserBulletBehaviour::Describe(fields);
    fields("enemyLayerMask", enemyLayerMask);
    fields("detectionRadius", detectionRadius, AtLeast(0));
    fields("maxSearchCollidersInRadius", maxSearchCollidersInRadius, AtLeast(0));
    // The floor above lets 0 through, but with an empty search buffer no leap could find an enemy.
    fields.Check(maxSearchCollidersInRadius > 0, "a maxSearchCollidersInRadius above 0");
}

void TeslaBulletBehaviour::Initialise(float itsDamage, float itsSpeed, BaseEnemyBehaviour* target, int hitGoal,
                                      float stunSeconds, bool pushModel, float autoDisableTime, bool disableOnHit,
                                      bool firedByPlayer) {
    // The base gets no target, since the bolt picks its own after each hit; the one given here
    // only sets the first heading.
    Initialise(itsDamage, itsSpeed, nullptr, pushModel, autoDisableTime, disableOnHit, firedByPlayer);
    stunDuration = stunSeconds;
    targetsHitGoal = hitGoal;
    hitsPerformed = 0;
    previousTarget = nullptr;
    bulletHeight = GetTransform().Position().y;
    GetTransform().SetLocalScale(Vec3(0.1f));
    Orvelle::DOScale(*this, 1.0f, 0.25f)->SetEasing(Orvelle::Ease::Type::CubicIn);
    if (target) Face(*target);
}

void TeslaBulletBehaviour::FixedUpdate() {
    LaserBulletBehaviour::FixedUpdate();
    // Holds the bolt at its launch height after the base has moved it.
    GetTransform().SetPosition(Flat(GetTransform().Position()) + Up * bulletHeight);
}

void TeslaBulletBehaviour::OnEnemyTouched(BaseEnemyBehaviour& enemy) {
    // The bolt starts its leap from beside the enemy it has just hit and may touch it again. Only
    // the latest one is remembered, so a chain can go from one enemy to a second and back.
    if (&enemy == previousTarget) return;
    Strike(enemy, GetTransform().Forward(), push);
    OnEnemyHitted(&enemy);
    if (hitsPerformed >= targetsHitGoal) return Deactivate();
    Leap();
    HealOwner();
    if (autoDisableOnHit) Deactivate();
}

void TeslaBulletBehaviour::OnEnemyHitted(BaseEnemyBehaviour* enemy) {
    enemy->Stun(stunDuration);
    PlayEffect(PARTICLE_HIT_HASH);
    LaserBulletBehaviour::OnEnemyHitted(enemy);
    previousTarget = enemy;
    // The cut comes after the first Strike and happens once: 100 damage deals 100, then 30 to each
    // later enemy, not 9.
    if (++hitsPerformed == 1) damage *= ChainedDamageShare;
}

void TeslaBulletBehaviour::OnObstacleHitted() {
    LaserBulletBehaviour::OnObstacleHitted();
    PlayEffect(PARTICLE_HIT_HASH);
}

void TeslaBulletBehaviour::Leap() {
    const BaseEnemyBehaviour* next = FindNextTarget();
    if (!next) return Deactivate();
    Face(*next);
    // BackUpTo measures from the origin, which must now be the start of this leap and not the
    // shooter.
    ComeFrom(GetTransform().Position());
    StartLifetime(); // Each leap has one of its own, so that a leap that misses ends too.
}

BaseEnemyBehaviour* TeslaBulletBehaviour::FindNextTarget() {
    searchColliders.resize(static_cast<std::size_t>(maxSearchCollidersInRadius));
    const Vec3 center = GetTransform().Position();
    for (const Collider* collider : Physics::OverlapSphere(center, detectionRadius, enemyLayerMask, searchColliders)) {
        BaseEnemyBehaviour* enemy = LivingEnemyOf(*collider);
        // Takes the first match in the order the search lists them, which need not be the nearest.
        if (enemy && enemy != previousTarget) return enemy;
    }
    return nullptr;
}

void TeslaBulletBehaviour::Face(const BaseEnemyBehaviour& enemy) {
    GetTransform().LookAt(Flat(enemy.GetTransform().Position()) + Up * GetTransform().Position().y);
}

} // namespace Skyhaul
