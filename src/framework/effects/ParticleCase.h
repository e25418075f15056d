#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Orvelle {

class Particle;

/// On an effect's template, for what it does beyond its particles.
class ParticleBehaviour : public Engine::Component {
public:
    virtual void OnParticleActivated() = 0;
    virtual void OnParticleDisabled() = 0;
};

/// One playing effect. Chain its setters at once and let go: the service drops it when the effect is over.
class ParticleCase {
public:
    explicit ParticleCase(Particle& particle);

    ParticleCase* SetPosition(Engine::Vec3 position);
    ParticleCase* SetScale(Engine::Vec3 scale);
    ParticleCase* SetRotation(Engine::Quat rotation);
    ParticleCase* SetDuration(float duration);
    ParticleCase* SetTarget(Engine::Transform* followTarget, Engine::Vec3 localPosition);

    void ForceDisable();
    bool IsForceDisabledRequired() const;
    void OnDisable();

    /// Null once it was destroyed along with its target.
    Engine::ParticleSystem* ParticleSystem() const { return particleSystem; }

private:
    static constexpr float NoTimeLimit = -1.0f;

    Engine::Ref<Engine::ParticleSystem> particleSystem;
    Engine::Ref<ParticleBehaviour> particleBehaviour;
    float disableTime = NoTimeLimit;
    bool forceDisable = false;
};

} // namespace Orvelle
