/*
 * Holds one slot's item and draws its icon, rarity and level.
 */
#include "progression/inventory/InventoryCell.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/items/ItemAssets.h"

#include <fmt/core.h>

namespace Skyhaul {

void InventoryCell::Describe(Engine::Fields& fields) {
    fields("item", item);
    fields("itemIcon", itemIcon);
    fields("rarityIcon", rarityIcon);
    fields("levelTMP", levelTMP);
}

void InventoryCell::Set(const Item& newItem, const ItemAssets& itemAssets) {
    item = newItem;
    // An empty item is still stored, so the cell keeps its type, but the icons and the level text
    // stay as they were.
    if (item.IsEmpty()) return;
    itemIcon->SetSprite(itemAssets.GetItemSprite(item.Type, item.SkinId, item.Exclusive));
    // White leaves the sprite in its own colours, whatever tint the empty slot had.
    itemIcon->SetColor(Engine::White);
    rarityIcon->SetSprite(itemAssets.GetRaritySprite(item.Rarity));
    levelTMP->SetText(fmt::format("Lv. {}", item.Level));
}

} // namespace Skyhaul
