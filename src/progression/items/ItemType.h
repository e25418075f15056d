#pragma once

#include "engine/core/Names.h"

#include <string>

namespace Skyhaul {

/// The seven slots. Their names are the inventory's save keys, and their values are stored.
enum class ItemType { Head, Torso, Legs, Gloves, Boots, Melee, Ranged };

inline constexpr int ClothTypeCount = 5;
inline constexpr int ItemTypeCount = 7;

constexpr bool IsCloth(ItemType type) {
    return ItemType::Head <= type && type <= ItemType::Boots;
}

constexpr bool IsWeapon(ItemType type) {
    return type == ItemType::Melee || type == ItemType::Ranged;
}

/// Its name as declared, or its number for a value that has no name.
inline std::string SpellType(ItemType type) {
    const std::string_view name = Engine::NameOf(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

} // namespace Skyhaul
