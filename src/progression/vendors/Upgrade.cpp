#include "progression/vendors/Upgrade.h"

#include "engine/content/Fields.h"

namespace Skyhaul {

void Upgrade::UpgradeLevel(int level, int maxLevel) const {
    if (CanUpgrade(level, maxLevel)) ApplyUpgrade();
}

void Upgrade::Describe(Engine::Fields& fields) {
    fields("basePrice", basePrice);
    fields.Check(basePrice >= 0, "a price of zero or more");
}

} // namespace Skyhaul
