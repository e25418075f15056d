#pragma once

#include "engine/scene/Component.h"
#include "framework/tween/TweenCase.h"

namespace Engine {
class Renderer;
}

namespace Skyhaul {

/// What grenades and rockets share: a sphere that swells to show the blast's reach, and the blast.
class EnemyExplosive : public Engine::Component {
public:
    /// Hurts the hero if he is within the radius, and goes back to its pool.
    virtual void Explode(float damage);

protected:
    void Describe(Engine::Fields& fields) override;
    void ShowDangerSphere(float colorSeconds, float growSeconds);

    float explosionRadius = 3.0f;
    float duration = 0.0f; ///< Seconds of the current flight.

private:
    void OnDisable() override;

    Engine::Ref<Engine::Renderer> sphereRenderer; ///< One metre across.
    Engine::Color startColor = Engine::White;
    Engine::Color endColor = Engine::White;
    Orvelle::Ease::Type easing = Orvelle::Ease::Type::Linear;
    Orvelle::TweenHandle colorCase;
    Orvelle::TweenHandle scaleCase;
};

} // namespace Skyhaul
