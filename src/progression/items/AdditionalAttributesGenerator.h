#pragma once

#include "progression/items/AdditionalAttributes.h"
#include "progression/items/Rarity.h"

#include <utility>

namespace Skyhaul {

/// Rolls an item's extras: rarer items have more of them, and stronger ones.
class AdditionalAttributesGenerator {
public:
    using Range = std::pair<float, float>; ///< Least and most.

    static AdditionalAttributes GenerateAdditionalAttributes(Rarity rarity);
    static int DetermineNumberOfAttributes(Rarity rarity); ///< Draws only for blue and purple.
    /// Two draws for each attribute: which one, then its value.
    static AdditionalAttributes GenerateAttributes(int numAttributes, Rarity rarity);

    static Range GetAttributeRangeForCritChance(Rarity rarity);
    static Range GetAttributeRangeForCritDamage(Rarity rarity);
    static Range GetAttributeRangeForVampirism(Rarity rarity);
    static Range GetAttributeRangeForRegeneration(Rarity rarity);
};

} // namespace Skyhaul
