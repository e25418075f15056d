#pragma once

#include <string>

namespace Engine {
class Fields;
class RecordFields;
} // namespace Engine

namespace Skyhaul {

struct ItemStats {
    ItemStats() = default;
    ItemStats(int attack, int defense, int health, int speed, int price);

    float CalculateCombatPower(float attackWeight, float defenseWeight, float healthWeight, float speedWeight) const;
    void Add(const ItemStats& other); ///< All but the price.

    std::string AttackString() const { return std::to_string(Attack); }
    std::string DefenseString() const { return std::to_string(Defense); }
    std::string HealthString() const { return std::to_string(Health); }
    std::string SpeedString() const { return std::to_string(Speed); }

    void Describe(Engine::Fields& fields); ///< The power follows from the authored stats.
    void Describe(Engine::RecordFields& fields);
    bool operator==(const ItemStats&) const = default;

    int Attack = 0;
    int Defense = 0;
    int Health = 0;
    int Speed = 0;
    float TotalCombatPower = 0.0f;
    int Price = 0; ///< The coins that the item breaks into.
};

/// How much stronger `item` is than `other`, in whole points: less than one point either way is a tie.
int PowerLead(const ItemStats& item, const ItemStats& other);

} // namespace Skyhaul
