#pragma once

#include "engine/core/Event.h"
#include "engine/platform/Calendar.h"
#include "engine/scene/Component.h"
#include "progression/items/ItemProbabilitySettings.h"
#include "shell/save/ISaveable.h"

namespace Engine {
class RecordFields;
}

namespace Skyhaul {

struct ChestMasterDropChanceSaveData {
    void Describe(Engine::RecordFields& fields);

    int probabilityLevel = 1;
    bool interactable = true; ///< No upgrade is running.
    Engine::DateTime Time;    ///< When the running upgrade ends, or when the last one did.
};

/// The level that sets the chests' rarity thresholds. An upgrade is paid for and then takes time on the device's clock,
/// which runs on while the game is closed.
class ChestMasterDropChance final : public Engine::Component, public ISaveable {
public:
    void Initialise();

    bool CanBuyUpgrade() const;
    bool UpgradeProbabilityLevel(); ///< Buys and starts an upgrade.
    bool PayInstantUpgrade();       ///< Only pays: `OnTimerFinished` is the caller's to call.
    void ReduceTimerByAd();         ///< Does nothing unless an upgrade is running.
    void OnTimerFinished();         ///< Ends the upgrade now and raises the level.
    void SuccessRewardPay() { OnTimerFinished(); }
    void SuccessRewardAd() { ReduceTimerByAd(); }

    int ProbabilityLevel() const { return _probabilityLevel; }
    const ItemProbabilitySettings& ProbabilitySettings() const { return _probabilitySettings; }
    int Price() const { return _price; }
    int CostInstantUpgrade() const { return _costInstantUpgrade; }
    bool Interactable() const { return _interactable; } ///< No upgrade is running.
    int CalculateTotalUpgradeTimeInSec() const;
    std::string UpdateTime() const;       ///< The time left: "04m 59s", "01h 00m".
    std::string_view AdSkipLabel() const; ///< What an advert would do for this level's upgrade.

    void SaveData() override;
    void LoadData() override;

    Engine::Event<> onTimerFinished;
    Engine::Event<> onTimerUpdate;

private:
    void Describe(Engine::Fields& fields) override;

    void FirstLoad();
    void StartTimer();
    void StopTimer();
    void ProcessTimerTick();
    bool RefreshRemainingTime(); ///< Whether any is left.
    void IncreaseProbabilityLevel();
    void ApplyLevel();
    void UpgradeCost();
    void UpgradeInstantUpgradeCost();
    static void CustomEventDropChanceLevel(const std::string& level);

    int _baseUpgradeCost = 70;
    float _upgradeCostMultiplier = 1.12f; ///< From one level's price to the next's.

    int _probabilityLevel = 1;
    ItemProbabilitySettings _probabilitySettings{1};
    int _price = 0;
    int _costInstantUpgrade = 0;
    bool _interactable = true;
    Engine::DateTime _dateTime;
    Engine::TimeSpan _remainingTime{0};
};

} // namespace Skyhaul
