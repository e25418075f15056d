/*
 * Heals the hero by a percentage of the damage passed in, read afresh on each call from the
 * inventory's totals.
 */
#include "progression/inventory/VampirismCalculator.h"

#include "gameplay/character/CharacterBehaviour.h"
#include "progression/chests/ChestMaster.h"
#include "progression/inventory/Inventory.h"

namespace Skyhaul {

float VampirismCalculator::ApplyVampirism(float damage) {
    const float percent = ChestMaster::Instance()->GetInventory().TotalAttributesWithWeapon().Vampirism;
    if (percent <= 0.0f) return 0.0f;
    // Two percent of 30 damage is 0.6, which rounds up to 1.
    const auto healthToRegenerate = static_cast<float>(Engine::CeilToInt(percent / 100.0f * damage));
    if (healthToRegenerate >= 1.0f) CharacterBehaviour::Instance()->Heal(healthToRegenerate);
    return healthToRegenerate;
}

} // namespace Skyhaul
