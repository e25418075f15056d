#include "gameplay/character/CharacterStats.h"

#include "engine/content/Fields.h"

namespace Skyhaul {

void CharacterStats::Describe(Engine::Fields& fields) {
    fields("baseHealth", baseHealth);
    fields("bulletDamageMultiplier", bulletDamageMultiplier);
    fields("power", power);
    fields("secondVersionPowerScale", secondVersionPowerScale);
    fields("secondVersionHPScale", secondVersionHPScale);
}

void CharacterStats::SetArmor(ProtectionType type, int value) {
    armor.SetArmor(type, value);
    RecalculateMaxHealth();
}

void CharacterStats::SetArmorSecondVersion(int hp) {
    SetArmor(ProtectionType::Torso, Engine::TruncateToInt(secondVersionHPScale * static_cast<float>(hp)));
}

void CharacterStats::SetPowerSecondVersion(int totalPower) {
    power = Engine::TruncateToInt(static_cast<float>(totalPower) / secondVersionPowerScale);
}

} // namespace Skyhaul
