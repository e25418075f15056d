/*
 * Binds four stat texts into the owner's Fields and fills them with the strings that ItemStats
 * itself formats, so every owner shows the numbers in the same form.
 */
#include "progression/panels/gear/StatTexts.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "progression/items/ItemStats.h"

namespace Skyhaul {

void StatTexts::Describe(Engine::Fields& fields) {
    fields("_hpTMP", _hpTMP);
    fields("_atkTMP", _atkTMP);
    fields("_defTMP", _defTMP);
    fields("_spdTMP", _spdTMP);
}

void StatTexts::Show(const ItemStats& stats) {
    _hpTMP->SetText(stats.HealthString());
    _atkTMP->SetText(stats.AttackString());
    _defTMP->SetText(stats.DefenseString());
    _spdTMP->SetText(stats.SpeedString());
}

} // namespace Skyhaul
