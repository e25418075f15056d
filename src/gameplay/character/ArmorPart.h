#pragma once

namespace Skyhaul {

/// The meshes that make up the hero.
enum class ArmorPart { Headdress, Torso, Boots, Gloves, Legs };

} // namespace Skyhaul
