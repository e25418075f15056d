/*
 * Shows the inventory's totals: power, the main stats through StatTexts, and the four extra
 * attributes. Nothing is remembered between calls, so UpdateUI must run again whenever the totals
 * change.
 */
#include "progression/panels/gear/TotalGearInformationPanel.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "progression/inventory/Inventory.h"

#include <fmt/core.h>

namespace Skyhaul {

void TotalGearInformationPanel::Describe(Engine::Fields& fields) {
    fields("powerTMP", powerTMP);
    stats.Describe(fields);
    fields("_critTMP", _critTMP);
    fields("_critDmgTMP", _critDmgTMP);
    fields("_vampTMP", _vampTMP);
    fields("_regenTMP", _regenTMP);
}

void TotalGearInformationPanel::UpdateUI(const Inventory& inventory) {
    const ItemStats& totals = inventory.TotalStatsWithWeapon();
    // Power is cut to a whole number here, while the other figures arrive as ready strings from
    // their own structs.
    powerTMP->SetText(fmt::format("POWER: {}", Engine::TruncateToInt(totals.TotalCombatPower)));
    stats.Show(totals);

    const AdditionalAttributes& extras = inventory.TotalAttributesWithWeapon();
    _critTMP->SetText(extras.CritChanceString());
    _critDmgTMP->SetText(extras.CritDamageString());
    _vampTMP->SetText(extras.VampirismString());
    _regenTMP->SetText(extras.RegenerationString());
}

} // namespace Skyhaul
