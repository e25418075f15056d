/*
 * Keeps a pet's content together with its purchased progress: two independent ladders and the
 * level reached on each. Loading sets the levels through clamping setters, and a purchase climbs
 * by one. Damage and cooldown are not stored but looked up from the level at each call, so a level
 * change shows at once. PetsDatabase hands out the pets by index.
 */
#pragma once

#include "progression/vendors/CatalogueEntry.h"
#include "progression/vendors/Ladder.h"

namespace Skyhaul {

struct PetAttackSpeedUpgrade final : Upgrade {
    // Nothing to push to the hero: the pet's getters read the step in force.
    void ApplyUpgrade() const override {}
    void Describe(Engine::Fields& fields);

    // Lower is faster: 0.5 attacks twice as often as 1.0.
    float attackSpeedValue = 1.0f; ///< Seconds from one attack to the next.
};

struct PetDamageUpgrade final : Upgrade {
    void ApplyUpgrade() const override {}
    void Describe(Engine::Fields& fields);

    int damageValue = 0;
};

/// A pet in the shop, with what the player has bought of it.
class Pet final : public CatalogueEntry {
public:
    const std::string& NamePet() const { return title; }
    const Engine::Asset<Engine::Template>& PrefabPet() const { return prefab; }
    const Engine::Asset<Engine::Sprite>& SpritePet() const { return picture; }

    // Level 0 reads the zero step, and level 2 reads the second entry of the list.
    int GetDamage() const { return damage.InForce(damageUpgradeLevel).damageValue; }
    /// The cooldown, in seconds.
    float GetAttackSpeed() const { return attackSpeed.InForce(attackSpeedUpgradeLevel).attackSpeedValue; }

    const Ladder& AttackSpeedUpgrades() const { return attackSpeed; }
    int AttackSpeedUpgradeLevel() const { return attackSpeedUpgradeLevel; }
    // Clamped before it is stored, so a stale saved level cannot index past the steps.
    void SetAttackSpeedUpgrade(int level) { attackSpeedUpgradeLevel = attackSpeed.Clamp(level); }
    // At the top this changes nothing, because the next level is clamped back to the current one.
    void IncrementAttackSpeedUpgrade() { attackSpeed.Climb(attackSpeedUpgradeLevel); }

    const Ladder& DamageUpgrades() const { return damage; }
    int DamageUpgradeLevel() const { return damageUpgradeLevel; }
    void SetDamageUpgrade(int level) { damageUpgradeLevel = damage.Clamp(level); }
    void IncrementDamageUpgrade() { damage.Climb(damageUpgradeLevel); }

    void Describe(Engine::Fields& fields);

private:
    LadderOf<PetAttackSpeedUpgrade> attackSpeed;
    LadderOf<PetDamageUpgrade> damage;
    int attackSpeedUpgradeLevel = 0;
    int damageUpgradeLevel = 0;
};

class PetsDatabase {
public:
    /// An index beyond the last wraps round.
    Pet& GetPet(int index) const { return *pets[index % pets.size()]; }
    int GetPetsAmount() const { return static_cast<int>(pets.size()); }
    const std::vector<Engine::Asset<Pet>>& Pets() const { return pets; }

    void Describe(Engine::Fields& fields);

private:
    // Must not be empty, since GetPet takes the index modulo its size.
    std::vector<Engine::Asset<Pet>> pets;
};

} // namespace Skyhaul
