#pragma once

#include "engine/core/Names.h"
#include "engine/scene/Layers.h"
#include "framework/utilities/Duo.h"
#include "gameplay/weapons/bullets/LaserBulletBehaviour.h"

namespace Skyhaul {

class CharacterBehaviour;

/// Arcs to where its target stood at the launch, and bursts there or on the first enemy in its way.
class GrenadeBulletBehaviour final : public LaserBulletBehaviour {
public:
    using LaserBulletBehaviour::Initialise;
    /// The arc rises through `bulletHeight` as the distance grows to `shootingRadius`.
    void Initialise(float itsDamage, float itsSpeed, BaseEnemyBehaviour& target, bool pushModel, float autoDisableTime,
                    bool disableOnHit, float shootingRadius, CharacterBehaviour& hero, Orvelle::DuoFloat bulletHeight,
                    float blastRadius);

private:
    static constexpr int SPLASH_PARTICLE_HASH = Engine::HashOf("Grenade Hit");
    static constexpr int WALL_SPLASH_PARTICLE_HASH = Engine::HashOf("Grenade Wall Hit");

    void Describe(Engine::Fields& fields) override;
    void FixedUpdate() override {} ///< The arc moves it.
    void Update() override;
    void OnDisable() override;
    void OnEnemyTouched(BaseEnemyBehaviour& enemy) override { OnEnemyHitted(&enemy); }
    void OnEnemyHitted(BaseEnemyBehaviour* enemy) override; ///< The blast; without an enemy at the end of the arc.
    void OnObstacleHitted() override;

    Engine::Ref<Engine::Transform> graphicsTransform; ///< Points along the arc.
    Engine::LayerMask enemyLayerMask;

    float explosionRadius = 0.0f;
    Engine::Ref<CharacterBehaviour> characterBehaviour;
    Orvelle::TweenHandle movementTween;
    Engine::Vec3 position = Engine::Zero;     ///< In this frame.
    Engine::Vec3 prevPosition = Engine::Zero; ///< In the one before.
    std::array<Engine::Collider*, 5> hitColliders{};
};

} // namespace Skyhaul
