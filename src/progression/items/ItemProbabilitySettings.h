#pragma once

#include "progression/items/Rarity.h"

namespace Skyhaul {

/// The rarity thresholds of one drop-chance level. They are cumulative: a value drawn from 0 to 1 gives the rarest
/// rarity whose threshold it does not exceed.
class ItemProbabilitySettings {
public:
    explicit ItemProbabilitySettings(int probabilityLevel);

    float GoldChance() const { return Threshold(Rarity::Gold); }
    float PurpleChance() const { return Threshold(Rarity::Purple); }
    float BlueChance() const { return Threshold(Rarity::Blue); }
    float GreenChance() const { return Threshold(Rarity::Green); }

    float Threshold(Rarity rarity) const; ///< White takes every value.

private:
    float level;
};

} // namespace Skyhaul
