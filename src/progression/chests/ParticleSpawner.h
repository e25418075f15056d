#pragma once

#include "engine/scene/Component.h"

#include <queue>

namespace Engine {
class CanvasParticles;
class ParticleAttractor;
class ParticleSystem;
class RectTransform;
} // namespace Engine

namespace Skyhaul {

/// Flies an amount to a counter as a burst of particles. Each one hands over its share as it arrives; the whole
/// is announced as it sets off.
class ParticleSpawner : public Engine::Component {
public:
    virtual void Initialise();
    /// What is left of an earlier burst is handed over at once.
    virtual void SpawnItems(int totalCount, const Engine::RectTransform& spawnPoint, int maxParticlesCount);
    /// Equal shares, the last with the remainder.
    virtual void CalculateItemQueue(int totalCount, int maxParticles);
    virtual void SetParticleCount(int totalCount, int maxParticles);

protected:
    std::queue<int> itemQueue;

private:
    void Describe(Engine::Fields& fields) override;

    virtual void ExpectItems(int totalCount) = 0;
    virtual void InstantApplyQueuedItems() = 0; ///< Hands over every share.
    virtual void ApplyQueuedItems() = 0;        ///< Hands over the next share, if any.

    Engine::Ref<Engine::ParticleAttractor> attractor;
    Engine::Ref<Engine::CanvasParticles> uiParticle;
    Engine::Ref<Engine::ParticleSystem> particle;
};

/// Its shares are coins.
class MoneyParticleSpawner final : public ParticleSpawner {
public:
    void Initialise() override;

private:
    void ExpectItems(int totalCount) override;
    void InstantApplyQueuedItems() override;
    void ApplyQueuedItems() override;
};

} // namespace Skyhaul
