/*
 * Rolls the vampirism and regeneration of an item from ranges that depend on its rarity. The
 * rarity first decides how many of the two are given, then each one is picked at random and gets a
 * value from its range. What is not picked stays at 0.
 */
#include "progression/items/AdditionalAttributesGenerator.h"

#include "engine/core/Random.h"

#include <array>
#include <vector>

namespace Skyhaul {
namespace {

using Range = AdditionalAttributesGenerator::Range;

struct Ranges {
    Range critChance;
    Range critDamage;
    Range vampirism;
    Range regeneration;
};

// The row is found by the rarity's number, so the rows have to keep the order of the enum. Within
// a row the order is that of the members of Ranges.
constexpr std::array<Ranges, RarityCount> RangesByRarity{{
    {{1.5f, 3.0f}, {10.0f, 15.0f}, {0.25f, 0.75f}, {0.15f, 0.3f}},
    {{2.0f, 4.0f}, {12.0f, 18.0f}, {0.75f, 1.25f}, {0.3f, 0.5f}},
    {{2.5f, 5.0f}, {15.0f, 25.0f}, {1.25f, 2.25f}, {0.5f, 0.9f}},
    {{3.0f, 5.5f}, {20.0f, 30.0f}, {2.25f, 3.25f}, {0.9f, 1.75f}},
    {{4.0f, 6.5f}, {25.0f, 35.0f}, {3.25f, 5.5f}, {1.75f, 2.5f}},
}};

Ranges RangesOf(Rarity rarity) {
    const auto index = static_cast<std::size_t>(rarity);
    // A negative number turns into a huge index in the cast, so this one comparison catches both
    // ends. Such a rarity gets ranges from 0 to 0.
    return index < RangesByRarity.size() ? RangesByRarity[index] : Ranges{};
}

} // namespace

AdditionalAttributes AdditionalAttributesGenerator::GenerateAdditionalAttributes(Rarity rarity) {
    return GenerateAttributes(DetermineNumberOfAttributes(rarity), rarity);
}

int AdditionalAttributesGenerator::DetermineNumberOfAttributes(Rarity rarity) {
    switch (rarity) {
    case Rarity::White:
    case Rarity::Green: return 1;
    case Rarity::Blue:
    // The integer draw leaves out its upper bound, so this gives 1 or 2.
    case Rarity::Purple: return Engine::Random::Range(1, 3);
    case Rarity::Gold: return 2;
    }
    return 0;
}

AdditionalAttributes AdditionalAttributesGenerator::GenerateAttributes(int numAttributes, Rarity rarity) {
    AdditionalAttributes attributes;
    // Each candidate pairs a pointer into the local result with its range, so the loop can write a
    // value without knowing which attribute it is.
    std::vector<std::pair<float*, Range>> candidates{
        {&attributes.Vampirism, GetAttributeRangeForVampirism(rarity)},
        {&attributes.Regeneration, GetAttributeRangeForRegeneration(rarity)},
    };
    // A request for more than two ends when the candidates run out.
    for (; numAttributes > 0 && !candidates.empty(); --numAttributes) {
        const auto chosen = candidates.begin() + Engine::Random::Range(0, static_cast<int>(candidates.size()));
        const auto [value, range] = *chosen;
        *value = Engine::Random::Range(range.first, range.second);
        // Without this the second round could pick the same attribute again and overwrite it.
        candidates.erase(chosen);
    }
    return attributes;
}

Range AdditionalAttributesGenerator::GetAttributeRangeForCritChance(Rarity rarity) {
    return RangesOf(rarity).critChance;
}

Range AdditionalAttributesGenerator::GetAttributeRangeForCritDamage(Rarity rarity) {
    return RangesOf(rarity).critDamage;
}

Range AdditionalAttributesGenerator::GetAttributeRangeForVampirism(Rarity rarity) {
    return RangesOf(rarity).vampirism;
}

Range AdditionalAttributesGenerator::GetAttributeRangeForRegeneration(Rarity rarity) {
    return RangesOf(rarity).regeneration;
}

} // namespace Skyhaul
