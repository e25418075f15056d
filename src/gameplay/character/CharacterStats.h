#pragma once

#include "progression/vendors/Armor.h"

namespace Engine {
class Fields;
}

namespace Skyhaul {

/// The hero's numbers. Armour never softens a hit: it only raises the maximum health.
class CharacterStats {
public:
    void Describe(Engine::Fields& fields);
    void Initialise() { RecalculateMaxHealth(); }
    void RecalculateMaxHealth() { maxHealth = baseHealth + armor.TotalArmor(); }

    void SetArmor(ProtectionType type, int value);
    void SetPower(int value) { power = value; }
    // The second balance mode takes both from the gear worn.
    void SetArmorSecondVersion(int hp);
    void SetPowerSecondVersion(int totalPower);

    float BulletDamageMultiplier() const { return bulletDamageMultiplier; }
    int BaseHealth() const { return baseHealth; }
    int MaxHealth() const { return maxHealth; }
    int Power() const { return power; }
    const Skyhaul::Armor& Armor() const { return armor; }

private:
    int baseHealth = 0;
    float bulletDamageMultiplier = 1.0f;
    int power = 0;
    int maxHealth = 0;
    Skyhaul::Armor armor;
    float secondVersionPowerScale = 4.75f; ///< Points of the gear's power to one of the hero's.
    float secondVersionHPScale = 6.0f;     ///< Health for each health point of the weapon worn.
};

} // namespace Skyhaul
