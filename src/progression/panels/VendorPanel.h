#pragma once

#include "progression/panels/PointPanel.h"

#include <functional>
#include <string>

namespace Skyhaul {

class Ladder;
class UpgradeUI;

/// A panel that sells the steps of ladders, for coins or for an advert.
class VendorPanel : public PointPanel {
protected:
    using PointPanel::PointPanel;

    /// How far up a ladder the player is.
    struct Standing {
        int level = 0;
        int maxLevel = 0;
        int price = 0;
    };

    /// What one row sells.
    struct Offer {
        Engine::Ref<UpgradeUI> row;
        std::string placement; ///< Of its advert.
        std::function<Standing()> standing;
        std::function<bool(bool free)> buy;
    };

    static Standing StandingOn(const Ladder& ladder, int level);

    void AddOffer(Offer offer);
    /// Shows every offer afresh on its row.
    void FillRows();
    virtual void Redraw();

    /// The trader's answer, and the sound of a purchase.
    void ShowOutcome(bool bought) const;
    /// Locks the panel until the advert has ended, one way or the other.
    void WatchAdvert(const std::string& placement, std::function<void(bool watched)> onEnded);

private:
    void Purchase(const Offer& offer);
    void PurchaseByAdvert(const Offer& offer);
    void SetLocked(bool locked);

    std::vector<Offer> offers;
};

} // namespace Skyhaul
