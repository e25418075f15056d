/*
 * Opens and shuts a stall by switching its collider and invitation together. Where the stall does
 * not trade, OnStart shuts it, hides the trader and shows the closed sign, and
 * SetInteractionActive then has no effect.
 */
#include "progression/vendors/points/VendorPoint.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"

namespace Skyhaul {

void VendorPoint::Describe(Engine::Fields& fields) {
    PanelPoint::Describe(fields);
    fields("boxCollider", boxCollider);
    fields("traderAnimator", traderAnimator);
    fields("invitation", invitation);
    fields("closedSign", closedSign);
}

void VendorPoint::OnStart() {
    if (TradesInThisMode()) return;
    SetOpen(false);
    traderAnimator->Object().SetActive(false);
    closedSign->SetActive(true);
}

void VendorPoint::SetInteractionActive(bool isActive) {
    if (TradesInThisMode()) SetOpen(isActive);
}

bool VendorPoint::IsInteractionActive() const {
    // The collider itself holds the state, so there is no separate flag to keep in step.
    return boxCollider->IsEnabled();
}

void VendorPoint::SetOpen(bool open) {
    boxCollider->SetEnabled(open);
    invitation->SetActive(open);
}

} // namespace Skyhaul
