/*
 * Adds to the item card an arrow for each main stat and a signed, coloured power difference.
 * CompareCharacteristics picks the stats to compare against, sets the arrows and passes the same
 * choice on to CalculatePowerDifference.
 */
#include "progression/panels/gear/GearUIObtained.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/items/ItemAssets.h"
#include "progression/items/ItemStats.h"

#include <fmt/core.h>

namespace Skyhaul {

void GearUIObtained::Describe(Engine::Fields& fields) {
    // The base binds the card's own parts, which Set needs.
    GearUI::Describe(fields);
    fields("_hpArrow", _hpArrow);
    fields("_atkArrow", _atkArrow);
    fields("_defArrow", _defArrow);
    fields("_spdArrow", _spdArrow);
    fields("_powerDifference", _powerDifference);
    fields("_powerTMP", _powerTMP);
}

void GearUIObtained::CompareCharacteristics(const ItemStats& current, const ItemStats& obtained,
                                            const ItemAssets& itemAssets, bool haveItem) {
    const ItemStats& worn = haveItem ? current : obtained; // An item is level with itself in everything.
    // Equal values get the transparent icon, so an arrow from an earlier comparison is cleared.
    // From 10 to 12 points up, from 12 to 10 down.
    const auto arrow = [&](int before, int after) {
        if (after == before) return itemAssets.transparentIcon;
        return after > before ? itemAssets.arrowUp : itemAssets.arrowDown;
    };
    _hpArrow->SetSprite(arrow(worn.Health, obtained.Health));
    _atkArrow->SetSprite(arrow(worn.Attack, obtained.Attack));
    _defArrow->SetSprite(arrow(worn.Defense, obtained.Defense));
    _spdArrow->SetSprite(arrow(worn.Speed, obtained.Speed));
    CalculatePowerDifference(worn, obtained, itemAssets);
}

void GearUIObtained::CalculatePowerDifference(const ItemStats& current, const ItemStats& obtained,
                                              const ItemAssets& itemAssets) {
    const int lead = PowerLead(obtained, current);
    _powerDifference->SetActive(lead != 0);
    // The plus flag writes the sign of a gain as well: 12 gives "+12" and -5 gives "-5". For 0 the
    // text is "+0" in red, but the mark was hidden above.
    _powerTMP->SetText(fmt::format("{:+}", lead));
    _powerTMP->SetColor(lead > 0 ? itemAssets.greenColor : itemAssets.redColor);
}

} // namespace Skyhaul
