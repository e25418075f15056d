#pragma once

#include "engine/scene/Component.h"
#include "framework/tween/TweenCase.h"

namespace Engine {
class TrailRenderer;
}

namespace Skyhaul {

/// A pooled bullet that flies straight on until it meets the hero or a wall. It passes through enemies.
class EnemyBaseBulletBehaviour : public Engine::Component {
public:
    static constexpr float NoRangeLimit = -1.0f;

    virtual void Initialise(float itsDamage, float metresPerSecond, float range);
    void SelfDestroy(); ///< Back to its pool.

private:
    void Describe(Engine::Fields& fields) override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnDestroy() override;

    Engine::Ref<Engine::TrailRenderer> trailRenderer; ///< On a child.
    float damage = 0.0f;
    float speed = 0.0f;
    float selfDestroyDistance = NoRangeLimit;
    float distanceTraveled = 0.0f;
    Orvelle::TweenHandle disableTweenCase;
};

} // namespace Skyhaul
