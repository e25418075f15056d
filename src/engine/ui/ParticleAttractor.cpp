#include "engine/ui/ParticleAttractor.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Time.h"

namespace Engine {

void ParticleAttractor::Describe(Fields& fields) {
    fields("particles", particles);
    fields("freeFlight", freeFlight, Range{.lowest = 0.0, .highest = 1.0, .highestIncluded = false});
}

/// Runs before the system ages its particles, and so sees each one in the frame that would be its last.
void ParticleAttractor::Update() {
    if (!particles || !particles->IsActiveAndEnabled() || particles->Particles().empty()) return;
    Vec3 target = GetTransform().Position();
    if (particles->Settings().space == ParticleSpace::Local) {
        target = particles->GetTransform().InverseTransformPoint(target);
    }

    int arrivals = 0;
    for (ParticleSystem::Particle& particle : particles->Particles()) {
        const float nextAge = particle.age + Time::Delta();
        if (nextAge >= particle.lifetime) ++arrivals;
        const float step =
            InverseLerp(Progress(particle.age / particle.lifetime), 1.0f, Progress(nextAge / particle.lifetime));
        particle.position = Lerp(particle.position, target, step);
    }
    for (; arrivals > 0; --arrivals) OnAttracted.Raise();
}

/// The share of the way that is behind a particle; it gathers speed.
float ParticleAttractor::Progress(float life) const {
    const float pulled = InverseLerp(freeFlight, 1.0f, life);
    return pulled * pulled * pulled;
}

} // namespace Engine
