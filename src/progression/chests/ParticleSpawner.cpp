/*
 * Splits an amount into a queue of shares and fires one particle for each; every arrival at the
 * attractor takes the next share off the queue. The base class runs the burst, and the derived one
 * decides what a share is and who receives it.
 */
#include "progression/chests/ParticleSpawner.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/ParticleAttractor.h"
#include "shell/wallet/CurrenciesController.h"

namespace Skyhaul {

void ParticleSpawner::Describe(Engine::Fields& fields) {
    fields("attractor", attractor);
    fields("uiParticle", uiParticle);
    fields("particle", particle);
}

void ParticleSpawner::Initialise() {
    attractor->OnAttracted.Add(this, &ParticleSpawner::ApplyQueuedItems);
}

void ParticleSpawner::SpawnItems(int totalCount, const Engine::RectTransform& spawnPoint, int maxParticlesCount) {
    GetTransform().SetPosition(spawnPoint.GetTransform().Position());
    // The old shares go out before new ones are queued, as CalculateItemQueue only appends.
    InstantApplyQueuedItems();
    particle->Clear(); // Those still in flight would use up the new burst's count.
    CalculateItemQueue(totalCount, maxParticlesCount);
    ExpectItems(totalCount);
    SetParticleCount(totalCount, maxParticlesCount);
    uiParticle->Play();
}

void ParticleSpawner::CalculateItemQueue(int totalCount, int maxParticles) {
    // For example, 10 over at most 4 particles gives 2, 2, 2 and 4, while 3 over 10 gives three
    // shares of 1. A total of zero queues nothing, and the loop's division is never reached.
    const int shares = std::min(totalCount, maxParticles);
    for (int share = 1; share <= shares; ++share) {
        itemQueue.push(totalCount / shares + (share == shares ? totalCount % shares : 0));
    }
}

void ParticleSpawner::SetParticleCount(int totalCount, int maxParticles) {
    // The same minimum as in CalculateItemQueue, so that particles and shares match in number.
    const int count = std::min(totalCount, maxParticles);
    particle->SetMaxCount(count);
    particle->SetBurst(count);
}

void MoneyParticleSpawner::Initialise() {
    ParticleSpawner::Initialise();
    Object().SetActive(true);
}

void MoneyParticleSpawner::ExpectItems(int totalCount) {
    CurrenciesController::Instance()->Expect(CurrencyType::Coin, totalCount);
}

void MoneyParticleSpawner::InstantApplyQueuedItems() {
    while (!itemQueue.empty()) ApplyQueuedItems();
}

void MoneyParticleSpawner::ApplyQueuedItems() {
    if (itemQueue.empty()) return;
    const int coins = itemQueue.front();
    itemQueue.pop();
    CurrenciesController::Instance()->Receive(CurrencyType::Coin, coins);
}

} // namespace Skyhaul
