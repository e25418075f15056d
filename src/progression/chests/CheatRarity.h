#pragma once

namespace Skyhaul {

/// The rarity that the developer menu forces on every chest; each value is that of the `Rarity` it stands for.
enum class CheatRarity { Default, Uncommon, Rare, Epic, Legendary };

} // namespace Skyhaul
