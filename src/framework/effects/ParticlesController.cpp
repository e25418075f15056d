/*
 * Registers effects by the hash of their name, plays them and clears away the ones that have
 * ended. A play request looks up the Particle, whose Activate leads back to ActivateParticle,
 * where a new ParticleCase joins the active list. Initialise registers the listed effects and
 * starts the Sweep routine, which removes finished cases. The registry, the list and its count are
 * shared through Service().
 */
#include "framework/effects/ParticlesController.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/render/effects/ParticleSystem.h"

namespace Orvelle {
namespace {

// An effect that has ended can stay in the active list for a few frames until the next sweep.
constexpr int FramesBetweenSweeps = 5;

struct State {
    std::unordered_map<int, std::shared_ptr<Particle>> registerParticles;
    std::vector<std::unique_ptr<ParticleCase>> activeParticles;
    int activeParticlesCount = 0; ///< Kept equal to the list's length.
};

State& Service() {
    return Engine::PerRun<State>();
}

// A null result means either an unknown hash or an effect that has no pool yet.
ParticleCase* PlayIfRegistered(int hash) {
    const auto found = Service().registerParticles.find(hash);
    return found == Service().registerParticles.end() ? nullptr : found->second->Activate();
}

// A destroyed system counts as finished. One past its limit is told to stop, but as long as it is
// still alive it stays listed, and a later sweep checks it again.
bool HasFinished(const ParticleCase& playing) {
    Engine::ParticleSystem* system = playing.ParticleSystem();
    if (system && playing.IsForceDisabledRequired()) system->Stop();
    return !system || !system->IsAlive();
}

// Destroys the case, so pointers to it end here. List and count change together, because the loops
// take their bounds from the count.
void RemoveCase(int index) {
    State& service = Service();
    service.activeParticles.erase(service.activeParticles.begin() + index);
    --service.activeParticlesCount;
}

Engine::Routine Sweep() {
    const State& service = Service();
    for (;;) {
        co_await Engine::Frames(FramesBetweenSweeps);
        // Counts down so that a removal shifts only cases already visited: with three cases,
        // removing index 1 moves the old index 2 into its place, and index 0 comes next.
        for (int index = service.activeParticlesCount; index-- > 0;) {
            ParticleCase& playing = *service.activeParticles[static_cast<std::size_t>(index)];
            if (!HasFinished(playing)) continue;
            // Has to precede RemoveCase, which destroys the object that `playing` refers to.
            playing.OnDisable();
            RemoveCase(index);
        }
    }
}

} // namespace

void Particle::Describe(Engine::Fields& fields) {
    fields("particleName", particleName);
    fields("particlePrefab", particlePrefab);
    fields("specialBehaviour", specialBehaviour);
    fields.Check(particlePrefab != nullptr, "an effect's template");
}

void Particle::Initialise() {
    // An existing pool is kept, so a repeated call does not discard copies in use.
    if (!particlePool) particlePool = std::make_unique<Pool>(PoolSettings(particlePrefab, 0, true));
}

ParticleCase* Particle::Activate() {
    return particlePool ? ParticlesController::ActivateParticle(*this) : nullptr;
}

void ParticlesController::Describe(Engine::Fields& fields) {
    fields("particles", particles);
}

void ParticlesController::Initialise() {
    for (const auto& particle : particles) RegisterParticle(particle);
    StartRoutine(Sweep());
}

// Returns the hash to play the effect by, or -1 when the name's hash is already taken. In that
// case the first registration stays, and the new Particle is not initialised here.
int ParticlesController::RegisterParticle(const std::shared_ptr<Particle>& particle) {
    const int hash = GetHash(particle->ParticleName());
    if (!Service().registerParticles.emplace(hash, particle).second) {
        Engine::Log::Error("[Particle Controller]: Particle with name {} already register!", particle->ParticleName());
        return -1;
    }
    particle->Initialise();
    return hash;
}

int ParticlesController::RegisterParticle(std::string particleName, Engine::Asset<Engine::Template> particlePrefab) {
    return RegisterParticle(std::make_shared<Particle>(std::move(particleName), std::move(particlePrefab)));
}

int ParticlesController::GetHash(std::string_view particleName) {
    return Engine::HashOf(particleName);
}

ParticleCase* ParticlesController::PlayParticle(int particleHash) {
    ParticleCase* playing = PlayIfRegistered(particleHash);
    if (!playing) Engine::Log::Error("[Particles System]: Particle with hash {} is missing!", particleHash);
    return playing;
}

ParticleCase* ParticlesController::PlayParticle(std::string_view particleName) {
    ParticleCase* playing = PlayIfRegistered(GetHash(particleName));
    if (!playing) Engine::Log::Error("[Particles System]: Particle with type {} is missing!", particleName);
    return playing;
}

// The list owns the case and the returned pointer only borrows it, until a sweep or ClearParticles
// removes it. Growth of the list does not move the case, since each one is allocated on its own.
ParticleCase* ParticlesController::ActivateParticle(Particle& particle) {
    State& service = Service();
    ParticleCase* playing = service.activeParticles.emplace_back(std::make_unique<ParticleCase>(particle)).get();
    ++service.activeParticlesCount;
    return playing;
}

// Ends every effect at once, without waiting for live particles to run out as the sweep does.
void ParticlesController::ClearParticles() {
    for (int index = Service().activeParticlesCount; index-- > 0;) {
        Service().activeParticles[static_cast<std::size_t>(index)]->OnDisable();
        RemoveCase(index);
    }
}

// Also counts effects that have ended but were not swept yet.
int ParticlesController::ActiveParticlesCount() {
    return Service().activeParticlesCount;
}

} // namespace Orvelle
