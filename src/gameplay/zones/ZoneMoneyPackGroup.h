#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Skyhaul {

class MoneyPack;

/// Packs that unlock together.
class ZoneMoneyPackGroup final : public Engine::Component {
public:
    void InitializeMoneyPacks(bool isBossZone);
    void ActivateAllMoneyPacks();   ///< Collected ones stay collected.
    void DeactivateAllMoneyPacks(); ///< Unlocked ones stay unlocked.
    void UnlockMoney() { ActivateAllMoneyPacks(); }
    void LockMoney() { DeactivateAllMoneyPacks(); }
    void RemoveAllMoneyPacks();
    /// Takes up to that many unlocked packs away for a hostage, and says how many it took.
    int RemoveSpecificMoneyPacks(int packsToRemove);

    int GetTotalMoneyAmount() const; ///< Wads that can be taken.
    int MoneyPacksCount() const { return static_cast<int>(moneyPacks.size()); }
    const std::vector<Engine::Ref<MoneyPack>>& GetMoneyPacks() const { return moneyPacks; }

private:
    void OnCreate() override;

    std::vector<Engine::Ref<MoneyPack>> moneyPacks;
};

} // namespace Skyhaul
