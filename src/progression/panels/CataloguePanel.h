#pragma once

#include "progression/panels/VendorPanel.h"

namespace Engine {
class Text;
}

namespace Skyhaul {

class CatalogueVendor;
class EntryPicker;
class RewardButtonState;

/// Two pages: a picker of the vendor's entries, and the upgrades of the one being viewed.
class CataloguePanel : public VendorPanel {
public:
    static constexpr int RewardCoinsAmount = 125; ///< For the advert that helps towards an entry's price.

protected:
    using VendorPanel::VendorPanel;

    void Describe(Engine::Fields& fields) override;

    /// Opens on the picker. `buyEntry` buys and selects the entry at a database index.
    void Open(CatalogueVendor& vendor, std::string coinAdvert, std::function<bool(int)> buyEntry);
    /// Unless the step is learnt, leads the player through buying the first entry, and makes up its price.
    void TeachPurchase(TrainingType step);
    int ViewedIndex() const;

    // Each panel authors these under names of its own.
    Engine::Ref<EntryPicker> picker;
    Engine::Ref<Engine::SceneObject> pickerPage;
    Engine::Ref<Engine::Button> switchToPickerButton;
    Engine::Ref<Engine::Text> entryName;

private:
    void ShowUpgradePage(bool shown);
    void SwitchToPicker();
    void SwitchToUpgrades();
    void CheckAvailability();
    void WatchCoinAdvert(const std::string& placement);

    Engine::Ref<Engine::SceneObject> upgradePanel;
    Engine::Ref<Engine::Button> switchToUpgradeButton;
    Engine::Ref<Engine::Text> upgradesButtonText;
    Engine::Ref<RewardButtonState> rewardButtonState;
    Engine::Ref<Engine::Text> rewardButtonText;
};

} // namespace Skyhaul
