#pragma once

namespace Skyhaul {

/// Decides the hero's animation layer, and whether the aim ring shows.
enum class WeaponType { Melee, Ranged };

} // namespace Skyhaul
