#pragma once

namespace Skyhaul {

class VampirismCalculator {
public:
    /// Heals the hero by his gear's share of the damage that he dealt, rounded up, and gives that amount.
    static float ApplyVampirism(float damage);
};

} // namespace Skyhaul
