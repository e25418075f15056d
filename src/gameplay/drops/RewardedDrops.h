#pragma once

#include "framework/utilities/Duo.h"
#include "gameplay/character/IInteractable.h"
#include "gameplay/drops/ItemDropBehaviour.h"

namespace Engine {
class Text;
}

namespace Skyhaul {

/// A drop that the hero earns by standing in it and watching an advert. Declined, it stays for another try.
class RewardedDrop : public ItemDropBehaviour, public IInteractable {
public:
    void OnInteractionComplete() override;

protected:
    int reward = 0; ///< For the kinds that count something.

private:
    virtual const char* Placement() const = 0;
    virtual void Grant(int amount) const = 0;
};

/// A pack of a currency. Its amount is drawn at the throw, and shown on it.
class RewardedCurrencyDrop : public RewardedDrop {
public:
    void Throw(const Engine::Vec3& position, const Engine::Curve& movemenHorizontalCurve,
               const Engine::Curve& movementVerticalCurve, float time) override;

private:
    void Describe(Engine::Fields& fields) override;

    Orvelle::DuoInt rewardCount;
    Engine::Ref<Engine::Text> countTMP;
};

class ItemDropBehaviourRVCoins final : public RewardedCurrencyDrop {
    const char* Placement() const override { return "reward_drop_coins"; }
    void Grant(int amount) const override;
};

class ItemDropBehaviourRVKeys final : public RewardedCurrencyDrop {
    const char* Placement() const override { return "reward_drop_keys"; }
    void Grant(int amount) const override;
};

class ItemDropBehaviourRVMedkit final : public RewardedDrop {
    const char* Placement() const override { return "reward_drop_medkit"; }
    void Grant(int amount) const override;
};

class ItemDropBehaviourRVDrone final : public RewardedDrop {
    const char* Placement() const override { return "reward_drop_pet"; }
    void Grant(int amount) const override;
};

class ItemDropBehaviourRVWeapon final : public RewardedDrop {
    const char* Placement() const override { return "reward_drop_tesla"; }
    void Grant(int amount) const override;
};

} // namespace Skyhaul
