#pragma once

#include "progression/panels/VendorPanel.h"

namespace Engine {
class Text;
}

namespace Skyhaul {

class MoneyInventory;

/// Exchanges the carried money for coins, and sells capacity.
class MarketPanel final : public VendorPanel {
public:
    MarketPanel() : VendorPanel(PopupsName::MARKET) {}

    void Initialise(InteractBase& opener) override;
    void Activate() override;

private:
    void Describe(Engine::Fields& fields) override;
    void Redraw() override;
    void Exchange();
    void TeachCapacity();

    Engine::Ref<UpgradeUI> capacityUpgradeUI;
    Engine::Ref<Engine::Text> moneyCountTMP;
    Engine::Ref<Engine::Text> coinCountTMP; ///< What the exchange would give.
    Engine::Ref<Engine::Button> exchangeButton;

    MoneyInventory* moneyInventory = nullptr; ///< The hero's, who outlives every panel.
};

} // namespace Skyhaul
