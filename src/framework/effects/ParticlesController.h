#pragma once

#include "framework/effects/ParticleCase.h"
#include "framework/pools/Pool.h"

namespace Orvelle {

/// A named effect and the pool of its copies.
class Particle {
public:
    Particle() = default;
    Particle(std::string name, Engine::Asset<Engine::Template> prefab)
        : particleName(std::move(name)), particlePrefab(std::move(prefab)) {}

    void Describe(Engine::Fields& fields);
    void Initialise();
    ParticleCase* Activate(); ///< Null before `Initialise`.

    const std::string& ParticleName() const { return particleName; }
    const Engine::Asset<Engine::Template>& ParticlePrefab() const { return particlePrefab; }
    bool SpecialBehaviour() const { return specialBehaviour; }
    Pool* ParticlePool() const { return particlePool.get(); }

private:
    std::string particleName;
    Engine::Asset<Engine::Template> particlePrefab;
    bool specialBehaviour = false;
    std::unique_ptr<Pool> particlePool;
};

/// Plays pooled particle effects by name, and returns them once their last particle is gone.
class ParticlesController final : public Engine::Component {
public:
    void Initialise();

    // Both give the name's hash, or -1 for a name that is taken.
    static int RegisterParticle(const std::shared_ptr<Particle>& particle);
    static int RegisterParticle(std::string particleName, Engine::Asset<Engine::Template> particlePrefab);

    static int GetHash(std::string_view particleName);
    // Both give null for an effect that is not registered.
    static ParticleCase* PlayParticle(int particleHash);
    static ParticleCase* PlayParticle(std::string_view particleName);
    static ParticleCase* ActivateParticle(Particle& particle);
    static void ClearParticles();
    static int ActiveParticlesCount();

private:
    void Describe(Engine::Fields& fields) override;

    std::vector<std::shared_ptr<Particle>> particles;
};

} // namespace Orvelle
