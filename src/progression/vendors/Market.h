#pragma once

#include "progression/vendors/Ladder.h"
#include "progression/vendors/Vendor.h"

namespace Skyhaul {

class MoneyCapacityUpgrade final : public Upgrade {
public:
    int MaxSlots() const { return maxSlots; }

    void ApplyUpgrade() const override;
    void Describe(Engine::Fields& fields);

private:
    int maxSlots = 0; ///< Wads that the hero may carry.
};

/// Turns carried money into coins, and sells room for more of it.
class Market final : public Vendor {
public:
    static Market* Instance() { return instance; }

    static inline Engine::Event<> OnPlayerInteractMarket; ///< Its panel is shown.
    static void PlayerInteractMarket() { OnPlayerInteractMarket.Raise(); }

    static float ExchangeMultiplier(); ///< Coins for one wad.
    static int CoinsFor(int wads);

    void Initialise();
    /// Gives the newly spawned hero his saved capacity.
    void LoadUpgrades();

    bool BuyCapacityUpgrade(bool free);

    const Ladder& MoneyCapacityUpgrades() const { return capacity; }
    int CurrentCapacityLevel() const { return currentCapacityLevel; }
    int GetMaxUpgradeSlots() const { return capacity.steps.back().MaxSlots(); } ///< At the top of the ladder.

    void SaveData() override;
    void LoadData() override;

private:
    void Describe(Engine::Fields& fields) override;

    static inline Engine::Ref<Market> instance;

    LadderOf<MoneyCapacityUpgrade> capacity;
    int currentCapacityLevel = 0;
};

} // namespace Skyhaul
