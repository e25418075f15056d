/*
 * Moves a bullet in fixed steps and ends its flight by switching its object off, whether it met
 * the hero, met an obstacle or used up its range. The same object flies again later, so
 * `Initialise` has to set the damage, the speed and the distance anew for each shot.
 */
#include "gameplay/enemies/projectiles/EnemyBaseBulletBehaviour.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Time.h"
#include "framework/tween/Tween.h"
#include "framework/utilities/PhysicsHelper.h"
#include "gameplay/character/CharacterBehaviour.h"

namespace Skyhaul {

using namespace Engine;

void EnemyBaseBulletBehaviour::Describe(Fields& fields) {
    fields("trailRenderer", trailRenderer);
}

void EnemyBaseBulletBehaviour::Initialise(float itsDamage, float metresPerSecond, float range) {
    damage = itsDamage;
    speed = metresPerSecond;
    selfDestroyDistance = range;
    distanceTraveled = 0.0f;
    trailRenderer->Object().SetActive(false);
    Object().SetActive(true);
    // The trail begins a frame late, when the shooter has surely finished placing the bullet.
    disableTweenCase = Orvelle::Tween::NextFrame({this, [this] { trailRenderer->Object().SetActive(true); }});
}

void EnemyBaseBulletBehaviour::FixedUpdate() {
    const float step = speed * Time::FixedDelta;
    GetTransform().Translate(GetTransform().Forward() * step);
    // Without a limit the distance is not counted, and only a hit ends the flight.
    if (selfDestroyDistance == NoRangeLimit) return;
    distanceTraveled += step;
    // At 14 metres per second and a step of, say, 0.02 seconds, each step adds 0.28 metres, and a
    // range of 20 is used up on the 72nd.
    if (distanceTraveled >= selfDestroyDistance) SelfDestroy();
}

void EnemyBaseBulletBehaviour::OnTriggerEnter(Collider& other) {
    const int layer = other.Object().Layer();
    // An object on the hero's layer that lacks the component neither takes damage nor stops the
    // bullet.
    auto* hero = layer == Orvelle::PhysicsHelper::LAYER_PLAYER ? other.GetComponent<CharacterBehaviour>() : nullptr;
    if (hero) hero->TakeDamage(damage);
    if (hero || layer == Orvelle::PhysicsHelper::LAYER_OBSTACLE) SelfDestroy();
}

void EnemyBaseBulletBehaviour::SelfDestroy() {
    Object().SetActive(false);
    trailRenderer->Object().SetActive(false);
}

void EnemyBaseBulletBehaviour::OnDestroy() {
    // The waiting callback holds `this` and must not run once the bullet is gone.
    Orvelle::KillActive(disableTweenCase);
}

} // namespace Skyhaul
