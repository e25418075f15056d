/*
 * Applies a step unless the climb began at the top, and describes its price.
 */
#include "progression/vendors/Upgrade.h"

#include "engine/content/Fields.h"

namespace Skyhaul {

// Takes the level before the climb: of three steps, 2 applies and 3 does not.
void Upgrade::UpgradeLevel(int level, int maxLevel) const {
    if (CanUpgrade(level, maxLevel)) ApplyUpgrade();
}

void Upgrade::Describe(Engine::Fields& fields) {
    fields("basePrice", basePrice, Engine::AtLeast(0));
}

} // namespace Skyhaul
