#pragma once

#include "engine/scene/Component.h"
#include "framework/utilities/Callbacks.h"

namespace Engine {
class Button;
class Slider;
class Text;
} // namespace Engine

namespace Skyhaul {

class RewardButtonState;

/// One ladder on a panel: its level, the next price, and the two ways to pay.
class UpgradeUI final : public Engine::Component {
public:
    /// May be called again, for another ladder.
    void Initialise(int level, int stepCount, int nextPrice, Orvelle::SimpleCallback purchase,
                    Orvelle::SimpleCallback rewardedAd);
    void UpdateUI(int newLevel, int newPrice);
    void SetButtonsInteractable(bool interactable);
    bool CanPurchaseUpgrade() const;

    Engine::Button& BuyButton() const { return *button; }
    Engine::Button& AdvertButton() const;

private:
    void Describe(Engine::Fields& fields) override;
    void UpdateSlider();
    void UpdateButtons();

    Engine::Ref<Engine::Text> upgradeLvlTMP;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Text> priceTMP;
    Engine::Ref<Engine::Button> button;
    int blockSize = 5; ///< Blocks drawn on the bar.
    Engine::Ref<RewardButtonState> rewardButtonState;

    int currentLevel = 0;
    int maxLevel = 0;
    int price = 0;
    Orvelle::SimpleCallback onPurchase;
    Orvelle::SimpleCallback onRewardedAd;
    bool wired = false;
};

} // namespace Skyhaul
