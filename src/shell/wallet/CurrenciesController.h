#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "shell/save/ISaveable.h"
#include "shell/wallet/CurrencyType.h"

#include <map>

namespace Skyhaul {

/// Carries the currency and its new amount.
using CurrencyChangedEvent = Engine::Event<CurrencyType, int>;

/// The wallet. The money on the hero's back is not in it.
class CurrenciesController final : public Engine::Component, public ISaveable {
public:
    static CurrenciesController* Instance() { return instance; }

    void Initialise();

    int GetAmount(CurrencyType type) const;
    bool HasAmount(CurrencyType type, int amount) const;
    void SetAmount(CurrencyType type, int amount, bool save);
    void Add(CurrencyType type, int amount); ///< Stops at the largest int.
    /// Changes nothing, warns and gives false when there is too little.
    bool Subtract(CurrencyType type, int amount);
    /// An amount on its way to the counter. It is spent only once it has arrived through `Receive`, but every save
    /// counts it already, so that quitting while it flies loses none of it.
    void Expect(CurrencyType type, int amount);
    void Receive(CurrencyType type, int amount); ///< Adds what has arrived of what was expected.

    void SaveData() override;
    void LoadData() override;

    CurrencyChangedEvent OnCurrencyChanged;

private:
    bool Knows(CurrencyType type) const; ///< Logs an error when it does not.

    static inline Engine::Ref<CurrenciesController> instance;

    std::map<CurrencyType, int> currencies;
    std::map<CurrencyType, int> expected;
};

} // namespace Skyhaul
