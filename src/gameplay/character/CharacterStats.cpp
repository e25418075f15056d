/*
 * Builds the hero's maximum health from base health and total armour, and turns gear totals into
 * his own scale.
 */
#include "gameplay/character/CharacterStats.h"

#include "engine/content/Fields.h"

namespace Skyhaul {

void CharacterStats::Describe(Engine::Fields& fields) {
    fields("baseHealth", baseHealth, Engine::Above(0));
    fields("bulletDamageMultiplier", bulletDamageMultiplier, Engine::AtLeast(0));
    fields("power", power, Engine::AtLeast(0));
    fields("secondVersionPowerScale", secondVersionPowerScale, Engine::Above(0));
    fields("secondVersionHPScale", secondVersionHPScale, Engine::Above(0));
}

// The maximum is cached, so each armour change must refresh it here.
void CharacterStats::SetArmor(ProtectionType type, int value) {
    armor.SetArmor(type, value);
    RecalculateMaxHealth();
}

// The product goes in the torso slot, fraction dropped: 10 at scale 6 gives 60.
void CharacterStats::SetArmorSecondVersion(int hp) {
    SetArmor(ProtectionType::Torso, Engine::TruncateToInt(secondVersionHPScale * static_cast<float>(hp)));
}

// Truncates too: 100 / 4.75 = 21.05 gives 21.
void CharacterStats::SetPowerSecondVersion(int totalPower) {
    power = Engine::TruncateToInt(static_cast<float>(totalPower) / secondVersionPowerScale);
}

} // namespace Skyhaul
