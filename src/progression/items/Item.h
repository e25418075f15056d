#pragma once

#include "progression/items/AdditionalAttributes.h"
#include "progression/items/ItemStats.h"
#include "progression/items/ItemType.h"
#include "progression/items/Rarity.h"

#include <optional>
#include <string_view>

namespace Skyhaul {

/// A piece of gear. It is a plain value: whoever holds one holds a copy.
struct Item {
    Item() = default;
    /// Rolls the stats, with four draws: attack, defence, health, speed.
    Item(ItemType type, Skyhaul::Rarity rarity, int level, int skinId, bool exclusive);

    static int CalculatePrice(int level, Skyhaul::Rarity rarity);

    /// Level 0 stands for nothing in the slot.
    bool IsEmpty() const { return Level <= 0; }

    std::string ToJson() const;
    /// Gives nothing, and a warning, for a damaged record or one whose numbers are out of range.
    static std::optional<Item> FromJson(std::string_view json);

    void Describe(Engine::Fields& fields);
    void Describe(Engine::RecordFields& fields);
    bool operator==(const Item&) const = default;

    ItemType Type = ItemType::Head;
    Skyhaul::Rarity Rarity = Skyhaul::Rarity::White;
    int Level = 0;
    int SkinId = 0;         ///< Its place in the catalogue's table for its slot.
    bool Exclusive = false; ///< The skin is from the special table.
    ItemStats Stats;
    Skyhaul::AdditionalAttributes AdditionalAttributes;
};

} // namespace Skyhaul
