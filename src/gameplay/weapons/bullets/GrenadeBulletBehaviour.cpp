/*
 * Throws a grenade along a Bezier arc and damages the enemies around the place where it bursts.
 * The long Initialise runs the shared bullet setup, then starts the tween that replaces the usual
 * forward movement. Both the end of the arc and a touched enemy lead to OnEnemyHitted, and an
 * obstacle only ends the flight with a splash. Update keeps the last two positions, which turn the
 * model and give the blast its direction.
 */
#include "gameplay/weapons/bullets/GrenadeBulletBehaviour.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "framework/tween/TransformTweens.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/weapons/HeroDamage.h"
#include "shell/camera/VirtualCameraCase.h"

namespace Skyhaul {

using namespace Engine;

void GrenadeBulletBehaviour::Describe(Fields& fields) {
    LaserBulletBehaviour::Describe(fields);
    fields("graphicsTransform", graphicsTransform);
    fields("enemyLayerMask", enemyLayerMask);
}

void GrenadeBulletBehaviour::Initialise(float itsDamage, float itsSpeed, BaseEnemyBehaviour& target, bool pushModel,
                                        float autoDisableTime, bool disableOnHit, float shootingRadius,
                                        CharacterBehaviour& hero, Orvelle::DuoFloat bulletHeight, float blastRadius) {
    Initialise(itsDamage, itsSpeed, &target, pushModel, autoDisableTime, disableOnHit, true);
    // The flight time below is the distance divided by the speed, so it needs a speed above 0.
    if (speed <= 0.0f) {
        Log::Warning("GrenadeBulletBehaviour: Скорость должна быть выше нуля.");
        speed = 1.0f;
    }
    characterBehaviour = &hero;
    explosionRadius = blastRadius;
    // Both start at the launch point, or the first heading would run from where this pooled
    // grenade last flew.
    position = prevPosition = GetTransform().Position();
    graphicsTransform->SetLocalRotation(NoRotation);

    const Vec3 targetPoint = currentTarget->GetTransform().Position();
    const float distance = Distance(position, targetPoint);
    // With a radius of 10 and heights from 1 to 3, a target 5 m away gets an arc of 2.
    const float height = bulletHeight.Lerp(InverseLerp(0.0f, shootingRadius, distance));
    movementTween = Orvelle::DOBezierMove(*this, targetPoint, height, 0.0f, distance / speed);
    movementTween->OnComplete({this, [this] { OnEnemyHitted(nullptr); }});
}

void GrenadeBulletBehaviour::Update() {
    prevPosition = std::exchange(position, GetTransform().Position());
    if (position != prevPosition) graphicsTransform->SetRotation(LookRotation(position - prevPosition));
}

/// However it went back to its pool, it must not fly on and burst from there.
void GrenadeBulletBehaviour::OnDisable() {
    LaserBulletBehaviour::OnDisable();
    Orvelle::KillActive(movementTween);
}

void GrenadeBulletBehaviour::OnEnemyHitted(BaseEnemyBehaviour* enemy) {
    const Vec3 direction = Normalized(position - prevPosition);
    const Vec3 center = GetTransform().Position();
    // The buffer holds five colliders, so one blast looks at five at most.
    for (const Collider* collider : Physics::OverlapSphere(center, explosionRadius, enemyLayerMask, hitColliders)) {
        BaseEnemyBehaviour* caught = IsOnEnemyLayer(*collider) ? LivingEnemyOf(*collider) : nullptr;
        if (!caught) continue;
        Strike(*caught, direction, true);
        // Runs once for each enemy caught, so a blast that catches three heals three times.
        HealOwner();
    }
    Deactivate();
    PlayEffect(SPLASH_PARTICLE_HASH);
    characterBehaviour->MainCameraCase().Shake(0.04f, 0.04f, 0.3f, 0.8f);
    LaserBulletBehaviour::OnEnemyHitted(enemy);
}

void GrenadeBulletBehaviour::OnObstacleHitted() {
    LaserBulletBehaviour::OnObstacleHitted();
    PlayEffect(WALL_SPLASH_PARTICLE_HASH);
}

} // namespace Skyhaul
