/*
 * Keeps the amounts of the three currencies, announces each change and stores them through the
 * save cache. Changes by Add and Subtract pass through SetAmount, which updates the amount, raises
 * the event and then saves. Beside the held amounts there are expected ones, promised but not yet
 * handed over, and a save counts both. Initialise must run after the SaveController's, and until
 * it has, each currency is reported as unknown.
 */
#include "shell/wallet/CurrenciesController.h"

#include "engine/core/Names.h"
#include "shell/save/SaveController.h"
#include "shell/startup/SoleInstance.h"

#include <algorithm>
#include <limits>

namespace Skyhaul {
namespace {

constexpr std::array<std::pair<CurrencyType, std::string_view>, 3> SaveKeys{{
    {CurrencyType::Coin, "CurrencyType.Coin"},
    {CurrencyType::Key, "CurrencyType.Key"},
    {CurrencyType::Ticket, "CurrencyType.Ticket"},
}};

} // namespace

void CurrenciesController::Initialise() {
    if (!BecomeSoleInstance(instance, *this)) return;
    // The entries made here are what Knows looks for; without them LoadData's calls to SetAmount
    // would be refused.
    for (const auto& [type, key] : SaveKeys) currencies[type] = 0;
    LoadData();
    SaveController::Instance()->RegisterSaveable(*this);
}

int CurrenciesController::GetAmount(CurrencyType type) const {
    return Knows(type) ? currencies.at(type) : 0;
}

bool CurrenciesController::HasAmount(CurrencyType type, int amount) const {
    return Knows(type) && currencies.at(type) >= amount;
}

void CurrenciesController::SetAmount(CurrencyType type, int amount, bool save) {
    if (!Knows(type)) return;
    currencies[type] = amount;
    OnCurrencyChanged.Raise(type, amount);
    if (save) SaveData();
}

void CurrenciesController::Add(CurrencyType type, int amount) {
    if (!Knows(type)) return;
    // The sum is made in double, which holds the sum of any two ints exactly, while int arithmetic
    // could overflow.
    SetAmount(type, Engine::TruncateToInt(static_cast<double>(currencies[type]) + amount), true);
}

bool CurrenciesController::Subtract(CurrencyType type, int amount) {
    if (!Knows(type)) return false;
    const int current = currencies[type];
    // An equal amount is enough: taking 100 from 100 succeeds and leaves 0. A refusal changes and
    // saves nothing.
    if (current < amount) {
        Engine::Log::Warning("Not enough {} to subtract. Current: {}, Required: {}", Engine::NameOf(type), current,
                             amount);
        return false;
    }
    SetAmount(type, Engine::TruncateToInt(static_cast<double>(current) - amount), true);
    return true;
}

void CurrenciesController::Expect(CurrencyType type, int amount) {
    if (!Knows(type) || amount <= 0) return;
    // Saved at once, so a promised amount survives the game closing before Receive. With 100 held,
    // Expect of 20 stores 120 while GetAmount still gives 100.
    expected[type] = Engine::TruncateToInt(static_cast<double>(expected[type]) + amount);
    SaveData();
}

void CurrenciesController::Receive(CurrencyType type, int amount) {
    if (!Knows(type)) return;
    // The expectation shrinks before Add, because Add saves. With 100 held and 20 expected, the
    // other order would store 140 for a moment instead of 120. Receiving more than was expected
    // leaves the expectation at 0, not below.
    expected[type] = std::max(0, expected[type] - std::max(0, amount));
    Add(type, amount);
}

void CurrenciesController::SaveData() {
    for (const auto& [type, key] : SaveKeys) {
        // Held and expected are stored as one number, so after a restart the expected part is
        // simply held.
        const double held = static_cast<double>(currencies[type]) + expected[type];
        SaveController::Instance()->Settings().Save(key, Engine::TruncateToInt(held));
    }
}

void CurrenciesController::LoadData() {
    // All three are read first: a listener that changes the wallet would save over those still to come.
    std::map<CurrencyType, int> stored;
    for (const auto& [type, key] : SaveKeys) {
        // The limits turn away a negative stored amount, which loads as 0.
        stored[type] = SaveController::Instance()->Settings().Load(key, 0, 0, std::numeric_limits<int>::max());
    }
    // Raises the change event for each currency but skips saving, as the amounts have just come
    // from the cache.
    for (const auto& [type, amount] : stored) SetAmount(type, amount, false);
}

bool CurrenciesController::Knows(CurrencyType type) const {
    if (currencies.contains(type)) return true;
    const std::string_view name = Engine::NameOf(type);
    // A value without a name is logged as its number.
    Engine::Log::Error("Currency type {} does not exist.",
                       name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name));
    return false;
}

} // namespace Skyhaul
