/*
 * Does the arithmetic of item stats and lists their fields for authored content and for stored
 * records. Constructed and authored stats get their power from one set of weights, while a record
 * carries the power as a field of its own. The power is a plain weighted sum, so adding two powers
 * matches the power of the added stats, apart from float rounding.
 */
#include "progression/items/ItemStats.h"

#include "engine/content/Fields.h"
#include "engine/services/Record.h"

namespace Skyhaul {
namespace {

/// Far above any roll, and low enough that a whole inventory adds up without overflow.
constexpr int HighestStoredValue = 10'000'000;

// Attack 100, defense 50, health 200 and speed 10 give 75 + 15 + 20 + 2 = 112.
float StandardPower(const ItemStats& stats) {
    return stats.CalculateCombatPower(0.75f, 0.3f, 0.1f, 0.2f);
}

} // namespace

ItemStats::ItemStats(int attack, int defense, int health, int speed, int price)
    : Attack(attack), Defense(defense), Health(health), Speed(speed), Price(price) {
    TotalCombatPower = StandardPower(*this);
}

float ItemStats::CalculateCombatPower(float attackWeight, float defenseWeight, float healthWeight,
                                      float speedWeight) const {
    return static_cast<float>(Attack) * attackWeight + static_cast<float>(Defense) * defenseWeight +
           static_cast<float>(Health) * healthWeight + static_cast<float>(Speed) * speedWeight;
}

void ItemStats::Add(const ItemStats& other) {
    Attack += other.Attack;
    Defense += other.Defense;
    Health += other.Health;
    Speed += other.Speed;
    TotalCombatPower += other.TotalCombatPower;
}

void ItemStats::Describe(Engine::Fields& fields) {
    fields("Attack", Attack, Engine::AtLeast(0));
    fields("Defense", Defense, Engine::AtLeast(0));
    fields("Health", Health, Engine::AtLeast(0));
    fields("Speed", Speed, Engine::AtLeast(0));
    fields("Price", Price, Engine::AtLeast(0));
    // Must follow the fields, so that the power is worked out from the values they leave.
    TotalCombatPower = StandardPower(*this);
}

void ItemStats::Describe(Engine::RecordFields& fields) {
    fields("Attack", Attack, 0, HighestStoredValue);
    fields("Defense", Defense, 0, HighestStoredValue);
    fields("Health", Health, 0, HighestStoredValue);
    fields("Speed", Speed, 0, HighestStoredValue);
    // The weights add up to 1.35, so four stats at their cap give 13.5 million, which fits under
    // this limit of 20 million.
    fields("TotalCombatPower", TotalCombatPower, 0.0f, 2.0f * HighestStoredValue);
    fields("Price", Price, 0, HighestStoredValue);
}

// Truncation goes towards zero: a difference of 0.9 gives 0, and -1.5 gives -1.
int PowerLead(const ItemStats& item, const ItemStats& other) {
    return Engine::TruncateToInt(item.TotalCombatPower - other.TotalCombatPower);
}

} // namespace Skyhaul
