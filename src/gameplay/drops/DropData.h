#pragma once

namespace Skyhaul {

enum class DropableItemType { None = -1, Key, Medkit, Pet, TeslaWeapon, CoinsPack, KeysPack };

enum class DropFallingStyle { Default, Key, InPlace };

/// The automatic pick-up delay of a drop that waits for the hero.
inline constexpr float NoAutoPick = -1.0f;

/// What a drop is worth.
struct DropData {
    DropData Clone() const { return *this; }

    DropableItemType dropType = DropableItemType::None;
    int amount = 0;
};

} // namespace Skyhaul
