/*
 * Fits the two-page catalogue to the garage, where transports are the entries and speed is the one
 * upgrade. Initialise adds the speed offer, then opens the catalogue with a callback that buys a
 * transport; Activate starts the purchase lesson.
 */
#include "progression/panels/GaragePanel.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/panels/EntryPicker.h"
#include "progression/panels/UpgradeUI.h"
#include "progression/vendors/Garage.h"
#include "progression/vendors/points/InteractGarage.h"

namespace Skyhaul {

void GaragePanel::Describe(Engine::Fields& fields) {
    CataloguePanel::Describe(fields);
    // Fills the base class's references under this panel's own names.
    fields("transportUI", picker);
    fields("transportPanel", pickerPage);
    fields("switchToTransportButton", switchToPickerButton);
    fields("speedUpgradeTransportName", entryName);
    fields("speedUpgradeUI", speedUpgradeUI);
}

void GaragePanel::Initialise(InteractBase& opener) {
    const auto* interactGarage =
        Attach<InteractGarage>(opener, "InteractBase не является InteractGarage в InteractGarage.");
    if (!interactGarage) return;
    Greet(interactGarage->TraderAnimator(), false);
    Garage* garage = Garage::Instance();
    // Stops before anything is wired, as the closures below keep this pointer.
    if (!garage) return Engine::Log::Error("Garage.Instance не установлен.");

    // Both closures look up the viewed index when called, so this one offer serves whichever
    // transport is on view.
    AddOffer({speedUpgradeUI, "reward_garage_speed",
              [this, garage] {
                  const Transport& viewed = garage->Entry(ViewedIndex());
                  return StandingOn(viewed.SpeedUpgrades(), viewed.UpgradeLevel());
              },
              [this, garage](bool free) { return garage->BuySpeedUpgrade(ViewedIndex(), free); }});
    Open(*garage, "reward_garage_softcurrency", [garage](int index) {
        const bool bought = garage->BuyTransport(index, false);
        // A purchase also selects the transport; a failed one leaves the selection as it was.
        if (bought) garage->SetLastSelectedTransport(index);
        return bought;
    });
}

void GaragePanel::Activate() {
    Garage::PlayerInteractGarage();
    TeachPurchase(TrainingType::VEHICLE_PURCHASE);
}

} // namespace Skyhaul
