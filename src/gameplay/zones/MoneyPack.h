#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {
class ParticleSystem;
}

namespace Skyhaul {

class MoneyInventory;

/// A pile of wads, greyed until its guards are dead. The hero takes it in one go; what does not fit is lost to him.
class MoneyPack final : public Engine::Component {
public:
    enum class MoneyPackStatus { Unlocked, Locked, Collected };

    static constexpr int WadsPerPack = 24;

    void ActivatePack();
    void DeactivatePack();
    void CollectEntirePack(MoneyInventory& inventory, Engine::Transform& targetPoint);
    void CollectPackFromHostage();
    void RemovePack() { Object().SetActive(false); }

    MoneyPackStatus Status() const { return moneyPackStatus; }
    int GetActiveChildCount() const; ///< The wads that can be taken.

private:
    static constexpr float DEFAULT_MOVE_DELAY = 0.033f; ///< Seconds between two wads setting off.

    void Describe(Engine::Fields& fields) override;

    void SetStatus(MoneyPackStatus status);
    std::vector<Engine::Ref<Engine::Transform>> DeactivateChildObjectsAndGetTransform(int countToDeactivate);
    void ActivateChildObjects();
    void ResetChildObjects();
    void ShowChildObjects(float offsetX);
    static void ChangeMaterial(Engine::SceneObject& child, float offsetX);

    Engine::Ref<Engine::Collider> packCollider;
    std::vector<Engine::Ref<Engine::SceneObject>> childObjects;
    Engine::Ref<Engine::ParticleSystem> dustParticle;
    MoneyPackStatus moneyPackStatus = MoneyPackStatus::Locked;
};

} // namespace Skyhaul
