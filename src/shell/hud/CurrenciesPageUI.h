#pragma once

#include "engine/scene/Component.h"
#include "shell/wallet/CurrencyType.h"

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Skyhaul {

class CurrenciesController;

/// The coin and key counters, and the bar of the money that the hero carries.
class CurrenciesPageUI final : public Engine::Component {
public:
    void AddListeners(CurrenciesController* currenciesController);
    void RemoveListeners();

    void UpdateCurrency(CurrencyType type, int value);
    void UpdateMoneySlots(int currentSlots, int maxSlots);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Text> coinsCountTMP;
    Engine::Ref<Engine::Text> keysCountTMP;
    Engine::Ref<Engine::Slider> moneySlots;
    Engine::Ref<Engine::Text> slotsTMP;
    Engine::Ref<CurrenciesController> _currenciesController;
};

} // namespace Skyhaul
