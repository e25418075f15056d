/*
 * Wraps one pooled copy of an effect from its start to its return. The constructor takes the copy
 * and plays it, the setters adjust it and return the same case for chaining, and OnDisable
 * detaches and deactivates it.
 */
#include "framework/effects/ParticleCase.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "framework/effects/ParticlesController.h"

namespace Orvelle {

ParticleCase::ParticleCase(Particle& particle) {
    const Engine::Ref<Engine::SceneObject> copy = particle.ParticlePool()->GetPooledObject();
    particleSystem = copy->GetComponent<Engine::ParticleSystem>();
    particleSystem->Play();
    // Without a special behaviour, particleBehaviour stays null, which OnDisable checks for.
    if (!particle.SpecialBehaviour()) return;
    particleBehaviour = copy->GetComponent<ParticleBehaviour>();
    particleBehaviour->OnParticleActivated();
}

ParticleCase* ParticleCase::SetPosition(Engine::Vec3 position) {
    particleSystem->GetTransform().SetPosition(position);
    return this;
}

ParticleCase* ParticleCase::SetScale(Engine::Vec3 scale) {
    particleSystem->GetTransform().SetLocalScale(scale);
    return this;
}

ParticleCase* ParticleCase::SetRotation(Engine::Quat rotation) {
    particleSystem->GetTransform().SetLocalRotation(rotation);
    return this;
}

ParticleCase* ParticleCase::SetDuration(float duration) {
    // Stores an end time, not a length: a duration of 2 set at time 10 gives 12, and the limit
    // counts as passed once the clock is beyond 12.
    disableTime = Engine::Time::Now() + duration;
    return this;
}

ParticleCase* ParticleCase::SetTarget(Engine::Transform* followTarget, Engine::Vec3 localPosition) {
    // The parent comes first, since the local position is measured from it.
    particleSystem->GetTransform().SetParent(followTarget);
    particleSystem->GetTransform().SetLocalPosition(localPosition);
    return this;
}

void ParticleCase::ForceDisable() {
    forceDisable = true;
    // Detached so that the pooled copy no longer shares the fate of the target it followed.
    particleSystem->GetTransform().SetParent(nullptr);
    particleSystem->Stop();
}

bool ParticleCase::IsForceDisabledRequired() const {
    return forceDisable || (disableTime != NoTimeLimit && Engine::Time::Now() > disableTime);
}

void ParticleCase::OnDisable() {
    // The copy may have been destroyed together with its target, and then nothing is left to
    // detach or deactivate.
    if (!particleSystem) return;
    ForceDisable();
    particleSystem->Object().SetActive(false);
    if (particleBehaviour) particleBehaviour->OnParticleDisabled();
}

} // namespace Orvelle
