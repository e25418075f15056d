/*
 * Computes the cumulative thresholds, which apart from White's rise linearly with the level: at
 * level 10 they are 0.0011, 0.05, 0.15 and 0.3 from Gold to Green, so a draw of 0.1 gives Blue.
 */
#include "progression/items/ItemProbabilitySettings.h"

namespace Skyhaul {

ItemProbabilitySettings::ItemProbabilitySettings(int probabilityLevel) : level(static_cast<float>(probabilityLevel)) {}

float ItemProbabilitySettings::Threshold(Rarity rarity) const {
    switch (rarity) {
    case Rarity::Gold: return 0.0001f * level + 0.0001f;
    case Rarity::Purple: return 0.0025f * level + 0.025f;
    case Rarity::Blue: return 0.005f * level + 0.1f;
    case Rarity::Green: return 0.005f * level + 0.25f;
    case Rarity::White: break;
    }
    return 1.0f;
}

} // namespace Skyhaul
