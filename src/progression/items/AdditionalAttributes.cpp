/*
 * Holds the arithmetic, the display text and the stored form of an item's four extras. The values
 * are plain percentages throughout, and each field passes through Describe with the same limits.
 */
#include "progression/items/AdditionalAttributes.h"

#include "engine/services/Record.h"

#include <fmt/core.h>

namespace Skyhaul {
namespace {

constexpr float HighestStoredValue = 10'000.0f; ///< Far above any roll.

// The value is already a percentage, so 2.5 gives "2.50%" with no scaling by 100.
std::string Percent(float value) {
    return fmt::format("{:.2f}%", value);
}

} // namespace

// The braces fill the members in the order in which the struct declares them, so a reordering
// there has to be matched here.
void AdditionalAttributes::Set(float critChance, float critDamage, float vampirism, float regeneration) {
    *this = {critChance, critDamage, vampirism, regeneration};
}

void AdditionalAttributes::Add(const AdditionalAttributes& other) {
    CritChance += other.CritChance;
    CritDamage += other.CritDamage;
    Vampirism += other.Vampirism;
    Regeneration += other.Regeneration;
}

std::string AdditionalAttributes::CritChanceString() const {
    return Percent(CritChance);
}

std::string AdditionalAttributes::CritDamageString() const {
    return Percent(CritDamage);
}

std::string AdditionalAttributes::VampirismString() const {
    return Percent(Vampirism);
}

std::string AdditionalAttributes::RegenerationString() const {
    return fmt::format("{:.2f}%/s", Regeneration);
}

// A negative value falls outside the range given for each field.
void AdditionalAttributes::Describe(Engine::RecordFields& fields) {
    fields("CritChance", CritChance, 0.0f, HighestStoredValue);
    fields("CritDamage", CritDamage, 0.0f, HighestStoredValue);
    fields("Vampirism", Vampirism, 0.0f, HighestStoredValue);
    fields("Regeneration", Regeneration, 0.0f, HighestStoredValue);
}

} // namespace Skyhaul
