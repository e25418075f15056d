#pragma once

#include "progression/items/Item.h"

#include <array>
#include <span>

namespace Skyhaul {

class ItemAssets;
class ItemProbabilitySettings;

/// Rolls items. Whatever the caller leaves open is drawn in one order: rarity, slot, skin, stats, extras.
class ItemGenerator {
public:
    using Chances = ItemProbabilitySettings;

    static Item GenerateRandomItem(int level, const Chances& probabilitySettings, const ItemAssets& itemAssets);
    static Item GenerateRandomItemWithMinRarity(int level, Rarity minRarity, const Chances& probabilitySettings,
                                                const ItemAssets& itemAssets);
    /// Any rarity can come, whatever the level.
    static Item GenerateSpecificTypeItem(int level, const Chances& probabilitySettings, const ItemAssets& itemAssets,
                                         ItemType itemType);
    static Item GenerateItemRarityRandom(int level, Rarity rarity, const ItemAssets& itemAssets);
    static Item GenerateItemRarityClothingItem(int level, Rarity rarity, const ItemAssets& itemAssets);
    static Item GenerateItemRarityWeaponItem(int level, Rarity rarity, const ItemAssets& itemAssets);
    static Item GenerateItemTypeWithRarity(int level, const ItemAssets& itemAssets, ItemType itemType, Rarity rarity);
    static Item GenerateItem(int level, Rarity rarity, const ItemAssets& itemAssets, ItemType itemType, int skinId);
    static Item GenerateExclusiveItem(int level, Rarity rarity, const ItemAssets& itemAssets, ItemType itemType,
                                      int skinId);

    static Rarity DetermineRarity(const Chances& probabilitySettings);
    static std::span<const Rarity> GetAllowedRaritiesByLevel(int level); ///< The commonest first.
    static Rarity DetermineRarityBasedOnLevel(const Chances& probabilitySettings,
                                              std::span<const Rarity> allowedRarities);
    /// The share of the rolls of `DetermineRarityBasedOnLevel` that give each rarity, from common to legendary.
    static std::array<float, RarityCount> RarityShares(const Chances& probabilitySettings,
                                                       std::span<const Rarity> allowedRarities);
    static ItemType GetRandomItemType();
    static int GetRandomItemSkinByType(int maxSkinId); ///< Never 0, which is the look of an empty slot.
    static int ValidateSkinId(int skinId, int maxSkinId);
};

} // namespace Skyhaul
