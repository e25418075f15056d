#pragma once

namespace Skyhaul {

/// From common to legendary. The values are stored.
enum class Rarity { White, Green, Blue, Purple, Gold };

inline constexpr int RarityCount = 5;

} // namespace Skyhaul
