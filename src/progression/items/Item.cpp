/*
 * Builds an item's stats from its rarity and level, and describes its fields for content and for
 * stored records. The constructor rolls one value for each stat from a curve of its own and leaves
 * the additional attributes at 0 for the caller to fill.
 */
#include "progression/items/Item.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/services/Record.h"

#include <limits>

namespace Skyhaul {
namespace {

/// How one stat grows. The top of its range rises with the level at full rate, the bottom more slowly.
struct StatCurve {
    float lowestRate;
    float lowestBase;
    float highestBase;
};

// With rarity number 2 and level 3, the multiplier is 1.8 and the growth 3. The attack curve then
// gives 1.8 * 4.7 = 8.46 and 1.8 * 7 = 12.6, so the roll is from 9 to 13.
int RollStat(const StatCurve& curve, Rarity rarity, int level) {
    const float multiplier = static_cast<float>(rarity) * 0.4f + 1.0f;
    const float growth = static_cast<float>(level - 1) * 1.5f;
    const int lowest = Engine::CeilToInt(multiplier * (growth * curve.lowestRate + curve.lowestBase));
    const int highest = Engine::CeilToInt(multiplier * (growth + curve.highestBase));
    // The draw leaves out its upper bound, so the 1 is added to make the highest value possible.
    return Engine::Random::Range(lowest, highest + 1);
}

} // namespace

Item::Item(ItemType type, Skyhaul::Rarity rarity, int level, int skinId, bool exclusive)
    : Type(type), Rarity(rarity), Level(level), SkinId(skinId), Exclusive(exclusive) {
    // Separate statements fix the order of the draws. As arguments of a single call they could run
    // in any order, and the same random sequence could give other stats.
    const int attack = RollStat({0.9f, 2.0f, 4.0f}, rarity, level);
    const int defense = RollStat({0.85f, 1.8f, 3.0f}, rarity, level);
    const int health = RollStat({0.95f, 3.0f, 6.0f}, rarity, level);
    const int speed = RollStat({0.75f, 1.2f, 2.0f}, rarity, level);
    Stats = ItemStats(attack, defense, health, speed, CalculatePrice(level, rarity));
}

// Rarity number 0 costs 10 and number 4 costs 50; the level has no effect.
int Item::CalculatePrice(int /*level*/, Skyhaul::Rarity rarity) {
    return 10 * static_cast<int>(rarity) + 10;
}

std::string Item::ToJson() const {
    return Engine::ToJson(*this);
}

std::optional<Item> Item::FromJson(std::string_view json) {
    return Engine::FromJson<Item>(json);
}

// This overload does not name the additional attributes, so they keep the values they had.
void Item::Describe(Engine::Fields& fields) {
    fields("Type", Type);
    fields("Rarity", Rarity);
    fields("Level", Level, Engine::AtLeast(0));
    fields("SkinId", SkinId, Engine::AtLeast(0));
    fields("Exclusive", Exclusive);
    fields("Stats", Stats);
}

void Item::Describe(Engine::RecordFields& fields) {
    fields("Type", Type, ItemType::Head, ItemType::Ranged);
    fields("Rarity", Rarity, Skyhaul::Rarity::White, Skyhaul::Rarity::Gold);
    fields("Level", Level, 0, std::numeric_limits<int>::max());
    // No range is given for the skin; the lookups in ItemAssets clamp it to their table instead.
    fields("SkinId", SkinId);
    fields("Exclusive", Exclusive);
    fields("Stats", Stats);
    fields("AdditionalAttributes", AdditionalAttributes);
}

} // namespace Skyhaul
