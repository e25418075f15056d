/*
 * Shows one upgrade ladder and passes taps on to the owner's callbacks, without buying anything
 * itself. Initialise sets the ladder's length and callbacks, and UpdateUI then redraws level,
 * price, bar and buttons after each change. The row knows nothing of the new level until its owner
 * calls UpdateUI.
 */
#include "progression/panels/UpgradeUI.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "monetisation/ads/RewardButtonState.h"
#include "progression/tutorial/Training.h"
#include "progression/vendors/Vendor.h"

#include <algorithm>
#include <cstdint>

namespace Skyhaul {

using namespace Engine;

void UpgradeUI::Describe(Fields& fields) {
    fields("upgradeLvlTMP", upgradeLvlTMP);
    fields("slider", slider);
    fields("priceTMP", priceTMP);
    fields("button", button);
    fields("blockSize", blockSize, Above(0));
    fields("rewardButtonState", rewardButtonState);
}

void UpgradeUI::Initialise(int level, int stepCount, int nextPrice, Orvelle::SimpleCallback purchase,
                           Orvelle::SimpleCallback rewardedAd) {
    // Set before UpdateUI, which needs it for the text, the price and the bar.
    maxLevel = stepCount;
    onPurchase = std::move(purchase);
    onRewardedAd = std::move(rewardedAd);
    rewardButtonState->Initialise();
    UpdateUI(level, nextPrice);

    // The listeners are added once and read the callback members at the tap, so a second call
    // swaps the callbacks without making one tap buy twice.
    if (wired) return;
    wired = true;
    button->OnClick.Add(this, [this] { onPurchase(); });
    AdvertButton().OnClick.Add(this, [this] { onRewardedAd(); });
}

void UpgradeUI::UpdateUI(int newLevel, int newPrice) {
    currentLevel = newLevel;
    price = currentLevel < maxLevel ? newPrice : 0; // At the top nothing is for sale, whatever its vendor would ask.
    upgradeLvlTMP->SetText(fmt::format("{0}/{1}", currentLevel, maxLevel));
    priceTMP->SetText(std::to_string(price));
    UpdateSlider();
    UpdateButtons();
}

void UpgradeUI::SetButtonsInteractable(bool interactable) {
    button->SetInteractable(interactable);
    AdvertButton().SetInteractable(interactable);
}

bool UpgradeUI::CanPurchaseUpgrade() const {
    // The level is tested first because the price is 0 at the top, where being able to afford it
    // means nothing.
    return currentLevel < maxLevel && Vendor::CanAfford(price);
}

Button& UpgradeUI::AdvertButton() const {
    return rewardButtonState->RewardButton();
}

/// The whole ladder is spread over the bar, and a block lights once its share of the ladder is bought in full: 7 of
/// 10 lights 3 of 5 blocks, and only the top lights them all.
void UpgradeUI::UpdateSlider() {
    // Guards the division below; the bar keeps its last value.
    if (maxLevel <= 0) return Log::Error("Максимальный уровень должен быть больше 0.");
    const auto bought = static_cast<std::int64_t>(std::clamp(currentLevel, 0, maxLevel));
    // Multiplied before dividing, as 7 / 10 in integers would be 0: 7 * 5 = 35, 35 / 10 = 3, and
    // the bar stands at 0.6. The 64-bit type keeps the product from overflowing.
    const std::int64_t litBlocks = bought * blockSize / maxLevel;
    slider->SetValue(static_cast<float>(litBlocks) / static_cast<float>(blockSize));
}

void UpgradeUI::UpdateButtons() {
    const bool canPurchase = CanPurchaseUpgrade();
    const bool advertsUnlocked = Training::Instance()->IsTrainingComplete(TrainingType::RESCUE_HOSTAGE);
    button->SetInteractable(canPurchase);
    // The advert stands in for coins the player lacks: at level 3 of 10 with too few coins it
    // appears, while at 10 of 10 both ways to pay are off. It also waits for the hostage lesson.
    AdvertButton().Object().SetActive(!canPurchase && currentLevel < maxLevel && advertsUnlocked);
}

} // namespace Skyhaul
