/*
 * Declares the panel block that joins the scene's texts and buttons to one ChestMasterDropChance.
 * The owner calls Initialise once the scene parts are bound, then Activate or UpdateInterface to
 * redraw; after that, clicks and timer events drive the private handlers.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/utilities/Callbacks.h"
#include "progression/items/Rarity.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Skyhaul {

class ChestMasterDropChance;
class RewardButtonState;

/// The block of the chest master's panel that shows the drop chances, and sells and hurries their upgrade.
class DropChanceUI final : public Engine::Component {
public:
    // Used for both the button's "+125" label and the sum paid out, so the two cannot differ.
    static constexpr int RewardCoinsAmount = 125;

    void Initialise(ChestMasterDropChance& dropChance);
    // Needs Initialise first, as the redraw reads _dropChance without a null check.
    void Activate() { UpdateInterface(); }
    void UpdateInterface();

    // Takes no payment itself; OnPayClicked charges first.
    void SuccessRewardPay();
    // Checks neither the free skip nor an advert; the callers have settled that.
    void GiveSkipTimerReward();

    Engine::Button& UpgradeButton() const { return *upgradeButton; }
    Engine::Button& RewardButton() const; ///< The one that skips time.
    Engine::Button& RewardButtonCoins() const;
    // Upgrade, pay, time skip, coins. The last two belong to the reward button states and are
    // fetched on each call.
    std::array<Engine::Button*, 4> Buttons() const;

private:
    void Describe(Engine::Fields& fields) override;

    void SetButtonsInteractable(bool value);
    void OnClickUpgrade();
    void OnPayClicked();
    void OnAdSkipTimerClicked();
    void OnRewardCoinsClicked();
    void TimerFinished() { UpdateInterface(); }
    void TimerUpdate();
    void UpdateAdSkipText();
    void WatchAdvert(const std::string& placement, const Orvelle::SimpleCallback& reward);
    void RewardSkip();
    void RewardCoins();

    std::array<Engine::Ref<Engine::Text>, RarityCount> chanceTexts; ///< From common to legendary.
    Engine::Ref<Engine::Text> _timerTMP;
    Engine::Ref<Engine::Text> _priceTMP;
    Engine::Ref<Engine::Text> _upgradeLvlTMP;
    Engine::Ref<Engine::Text> _priceInstantUpgradeTMP;
    Engine::Ref<Engine::Text> _adSkipTimeText;
    Engine::Ref<Engine::Text> _watchAdText;
    Engine::Ref<Engine::Text> rewardButtonText;
    Engine::Ref<Engine::SceneObject> _rootUpgrade;          ///< Shown while idle.
    Engine::Ref<Engine::SceneObject> _rootUpgradeInProcess; ///< Shown while an upgrade runs.
    Engine::Ref<RewardButtonState> rewardButtonStateSkip;
    Engine::Ref<RewardButtonState> rewardButtonStateCoins;
    Engine::Ref<Engine::Button> upgradeButton;
    Engine::Ref<Engine::Button> payButton;

    // Set by Initialise and not by Describe, unlike the other references here.
    Engine::Ref<ChestMasterDropChance> _dropChance;
};

} // namespace Skyhaul
