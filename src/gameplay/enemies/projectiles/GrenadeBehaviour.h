#pragma once

#include "framework/utilities/Duo.h"
#include "gameplay/enemies/projectiles/EnemyExplosive.h"

namespace Engine {
class Rigidbody;
}

namespace Skyhaul {

/// Flies a ballistic arc to its target, rolls on for a moment and explodes.
class GrenadeBehaviour final : public EnemyExplosive {
public:
    void Throw(const Engine::Vec3& startPosition, const Engine::Vec3& targetPosition, float damage);

private:
    void Describe(Engine::Fields& fields) override;
    Engine::Routine Fly(Engine::Vec3 targetPosition, float damage);
    void Roll(const Engine::Vec3& velocity, float groundHeight);

    float angle = 45.0f; ///< Degrees above the line to the target.
    float gravity = 25.0f;
    Orvelle::DuoVector3 angularVelocityDuo; ///< Degrees a second.
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Vec3 angularVelocity = Engine::Zero;
};

} // namespace Skyhaul
