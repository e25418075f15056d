#pragma once

#include "gameplay/enemies/projectiles/EnemyExplosive.h"

namespace Engine {
class ParticleSystem;
class TrailRenderer;
} // namespace Engine

namespace Skyhaul {

/// Marks a point on the ground, arcs over to it and explodes there.
class RocketBehaviour final : public EnemyExplosive {
public:
    void Launch(const Engine::Vec3& targetPos, float rocketDamage);
    void Explode(float damage) override;

    static float CalculateArcLength(const Engine::Vec3& start, const Engine::Vec3& end, float height);
    void PlayTargetRadius(const Engine::Vec3& position, float radius, float flightTime);
    void PlayEngineParticle();
    void StopEngineParticle();
    void TrailEmitting(bool value);

private:
    void Describe(Engine::Fields& fields) override;
    Engine::Routine Fly(Engine::Vec3 startPosition, Engine::Vec3 targetPosition, float damage);

    float speed = 10.0f; ///< Metres a second along the arc.
    float arcHeight = 5.0f;
    Engine::Ref<Engine::Transform> rotator; ///< The part that points along the flight.
    Engine::Ref<Engine::ParticleSystem> radiusParticle;
    Engine::Ref<Engine::ParticleSystem> engineParticle;
    Engine::Ref<Engine::TrailRenderer> trail;
};

} // namespace Skyhaul
