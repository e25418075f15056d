/*
 * Runs the paid, timed upgrades of the chest drop level. UpgradeProbabilityLevel takes coins and
 * sets an end time; a global tick then recomputes the remaining time from the calendar until
 * OnTimerFinished raises the level. The end time is saved rather than the time left, so an upgrade
 * goes on while the game is closed, and FirstLoad completes one that ended meanwhile. Price,
 * chances and the instant cost are derived from the level by ApplyLevel and have to be refreshed
 * whenever it changes.
 */
#include "progression/chests/ChestMasterDropChance.h"

#include "engine/content/Fields.h"
#include "framework/GlobalTimerTick.h"
#include "monetisation/services/AnalyticsManager.h"
#include "shell/save/SaveController.h"
#include "shell/wallet/CurrenciesController.h"

#include <algorithm>
#include <cmath>

namespace Skyhaul {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view SaveKey = "ChestMaster.DropChanceData";
constexpr int Highest = std::numeric_limits<int>::max();

/// Seconds, by the level that is being left. The last serves every higher level.
constexpr std::array _upgradeTimes{30, 120, 300, 600, 900, 1200, 1800, 2400, 3000, 3600};

/// The ways to hurry an upgrade that takes less than `below` seconds in all.
struct Shortcuts {
    int below;
    int instantCost;
    std::chrono::seconds advertSkip; ///< None: the advert ends the upgrade.
    std::string_view advertLabel;
};

// Has to stay sorted by below, as ShortcutsFor does a binary search. The labels are plain text and
// must be changed together with advertSkip.
constexpr std::array<Shortcuts, 6> ShortcutsByDuration{{
    {360, 25, 0s, "INSTANT UPGRADE"},
    {660, 25, 5min, "SKIP 5 MIN"},
    {1260, 50, 5min, "SKIP 5 MIN"},
    {1860, 75, 5min, "SKIP 5 MIN"},
    {3660, 100, 10min, "SKIP 10 MIN"},
    {Highest, 150, 10min, "REDUCE TIME"},
}};

const Shortcuts& ShortcutsFor(int duration) {
    // Picks the first row whose below exceeds duration: 300 seconds gives the 360 row, 600 the 660
    // row. Duration has to be less than Highest, or the search would return the end.
    return *std::ranges::upper_bound(ShortcutsByDuration, duration, {}, &Shortcuts::below);
}

bool Pay(int coins) {
    CurrenciesController& wallet = *CurrenciesController::Instance();
    if (!wallet.HasAmount(CurrencyType::Coin, coins)) {
        Engine::Log::Info("Недостаточно средств для прокачки уровня вероятности выпадения.");
        return false;
    }
    wallet.Subtract(CurrencyType::Coin, coins);
    Engine::Log::Info("Веростноять выпадения успешно куплена.");
    return true;
}

} // namespace

void ChestMasterDropChanceSaveData::Describe(Engine::RecordFields& fields) {
    fields("probabilityLevel", probabilityLevel);
    fields("interactable", interactable);
    fields("Time", Time);
}

void ChestMasterDropChance::Describe(Engine::Fields& fields) {
    fields("_baseUpgradeCost", _baseUpgradeCost, Engine::AtLeast(0));
    fields("_upgradeCostMultiplier", _upgradeCostMultiplier, Engine::AtLeast(0));
}

void ChestMasterDropChance::Initialise() {
    FirstLoad();
    // Needed although a finished upgrade has applied its level already: the other two ways through
    // FirstLoad leave price and chances to be derived here.
    ApplyLevel();
    SaveController::Instance()->RegisterSaveable(*this);
}

void ChestMasterDropChance::FirstLoad() {
    LoadData();
    // An idle record's time lies ahead once the clock is set back, and that is no upgrade.
    if (_interactable) return;
    if (RefreshRemainingTime()) return StartTimer();
    IncreaseProbabilityLevel();
    _interactable = true;
}

bool ChestMasterDropChance::CanBuyUpgrade() const {
    return CurrenciesController::Instance()->HasAmount(CurrencyType::Coin, _price);
}

bool ChestMasterDropChance::UpgradeProbabilityLevel() {
    if (!Pay(_price)) return false;
    _remainingTime = std::chrono::seconds(CalculateTotalUpgradeTimeInSec());
    _dateTime = Engine::Calendar::Now() + _remainingTime;
    // StartTimer marks the upgrade as running, so it has to come before SaveData, or the record
    // would be read back as idle.
    StartTimer();
    SaveData();
    return true;
}

bool ChestMasterDropChance::PayInstantUpgrade() {
    // Takes the coins only; the timer and the level are left as they are.
    return Pay(_costInstantUpgrade);
}

void ChestMasterDropChance::ReduceTimerByAd() {
    if (_interactable) return; // The upgrade ended while the advert played.
    const std::chrono::seconds skip = ShortcutsFor(CalculateTotalUpgradeTimeInSec()).advertSkip;
    // Moves the end, from which the remaining time is recomputed. In a 600 second upgrade with 400
    // left, 300 are skipped and 100 remain; with 200 left the upgrade ends.
    _dateTime -= skip;
    if (skip == 0s || !RefreshRemainingTime()) return OnTimerFinished();
    SaveData();
    onTimerUpdate.Raise();
}

void ChestMasterDropChance::OnTimerFinished() {
    _remainingTime = 0s;
    _dateTime = Engine::Calendar::Now();
    StopTimer();
    _interactable = true;
    IncreaseProbabilityLevel();
    // Saved after the level has risen, so the idle state and the new level are recorded together;
    // listeners come last and see the new price.
    SaveData();
    onTimerFinished.Raise();
}

int ChestMasterDropChance::CalculateTotalUpgradeTimeInSec() const {
    // Level 12 is cut to index 9, the last entry, and gives 3600 seconds.
    return _upgradeTimes[std::min(static_cast<std::size_t>(_probabilityLevel), _upgradeTimes.size() - 1)];
}

std::string ChestMasterDropChance::UpdateTime() const {
    if (_remainingTime <= 0s) return "00h 00m";
    const std::chrono::hh_mm_ss time(_remainingTime);
    // Seconds show only below an hour: 3600 gives "01h 00m" and 3599 gives "59m 59s".
    if (time.hours() > 0h) return fmt::format("{:02}h {:02}m", time.hours().count(), time.minutes().count());
    return fmt::format("{:02}m {:02}s", time.minutes().count(), time.seconds().count());
}

std::string_view ChestMasterDropChance::AdSkipLabel() const {
    return ShortcutsFor(CalculateTotalUpgradeTimeInSec()).advertLabel;
}

void ChestMasterDropChance::SaveData() {
    const ChestMasterDropChanceSaveData record{_probabilityLevel, _interactable, _dateTime};
    SaveController::Instance()->SaveData(SaveKey, record);
}

void ChestMasterDropChance::LoadData() {
    const ChestMasterDropChanceSaveData fresh{.Time = Engine::Calendar::Now()};
    const auto record = SaveController::Instance()->LoadData(SaveKey, fresh);
    // At least 1, which keeps the index into _upgradeTimes and the exponent in UpgradeCost from
    // going negative.
    _probabilityLevel = std::max(record.probabilityLevel, 1);
    _interactable = record.interactable;
    _dateTime = record.Time;
}

void ChestMasterDropChance::StartTimer() {
    _interactable = false;
    Orvelle::GlobalTimerTick::Instance()->RegisterTimer({this, &ChestMasterDropChance::ProcessTimerTick});
}

void ChestMasterDropChance::StopTimer() {
    Orvelle::GlobalTimerTick::Instance()->UnregisterTimer({this, &ChestMasterDropChance::ProcessTimerTick});
}

void ChestMasterDropChance::ProcessTimerTick() {
    const bool running = RefreshRemainingTime();
    onTimerUpdate.Raise();
    if (!running) OnTimerFinished();
}

bool ChestMasterDropChance::RefreshRemainingTime() {
    _remainingTime = _dateTime - Engine::Calendar::Now();
    return _remainingTime > 0s;
}

void ChestMasterDropChance::IncreaseProbabilityLevel() {
    if (_probabilityLevel < Highest) ++_probabilityLevel;
    ApplyLevel();
    CustomEventDropChanceLevel(std::to_string(_probabilityLevel));
}

void ChestMasterDropChance::ApplyLevel() {
    _probabilitySettings = ItemProbabilitySettings(_probabilityLevel);
    UpgradeCost();
    UpgradeInstantUpgradeCost();
}

void ChestMasterDropChance::UpgradeCost() {
    // Level 1 costs the base; with a base of 100 and a multiplier of 1.5, level 3 costs 100 * 2.25
    // = 225.
    const float growth = std::pow(_upgradeCostMultiplier, static_cast<float>(_probabilityLevel - 1));
    _price = Engine::RoundToInt(growth * static_cast<float>(_baseUpgradeCost));
}

void ChestMasterDropChance::UpgradeInstantUpgradeCost() {
    _costInstantUpgrade = ShortcutsFor(CalculateTotalUpgradeTimeInSec()).instantCost;
}

void ChestMasterDropChance::CustomEventDropChanceLevel(const std::string& level) {
    BrevantaAnalytics::AnalyticsManager::CustomEvent("chest_dropChance_lvl", {{"level", level}});
}

} // namespace Skyhaul
