/*
 * Creates items by choosing what the caller leaves open, namely rarity, slot or skin, and then
 * rolling the stats and extras. Nearly every path narrows down to GenerateItemTypeWithRarity or
 * GenerateItem, and both finish in Roll. The rarity comes from one random value compared with
 * bounds from the settings, and RarityShares works out from the same bounds how likely each rarity
 * is. All draws use the shared random source, so changing their order changes the items that a
 * given sequence produces.
 */
#include "progression/items/ItemGenerator.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "progression/items/AdditionalAttributesGenerator.h"
#include "progression/items/ItemAssets.h"
#include "progression/items/ItemProbabilitySettings.h"

#include <algorithm>
#include <array>

namespace Skyhaul {
namespace {

// The order runs from the most common to the rarest, and GetAllowedRaritiesByLevel depends on it
// by taking the first few.
constexpr std::array AllRarities{Rarity::White, Rarity::Green, Rarity::Blue, Rarity::Purple, Rarity::Gold};

// The constructor draws the stats first and leaves the extras at 0; they are drawn afterwards.
Item Roll(ItemType type, Rarity rarity, int level, int skinId, bool exclusive) {
    Item item(type, rarity, level, skinId, exclusive);
    item.AdditionalAttributes = AdditionalAttributesGenerator::GenerateAdditionalAttributes(rarity);
    return item;
}

// Works only while the slots concerned have consecutive numbers, starting at the first one given.
// The draw leaves out the count itself.
ItemType DrawType(ItemType first, int count) {
    return static_cast<ItemType>(static_cast<int>(first) + Engine::Random::Range(0, count));
}

int NormalSkinCount(const ItemAssets& itemAssets, ItemType type) {
    return itemAssets.GetMaxSkinIdByType(type, false);
}

/// For each rarity, the largest drawn value that gives it unless a rarer one wins. A rarity that is not allowed is
/// given by no value, and White by every one.
std::array<float, RarityCount> RarityBounds(const ItemProbabilitySettings& settings, std::span<const Rarity> allowed) {
    std::array<float, RarityCount> bounds{};
    bounds.fill(-1.0f);
    bounds[static_cast<std::size_t>(Rarity::White)] = 1.0f;
    // Each bound is stored under the rarity's own number, so the order of the allowed list does
    // not matter.
    for (const Rarity rarity : allowed) bounds[static_cast<std::size_t>(rarity)] = settings.Threshold(rarity);
    return bounds;
}

} // namespace

Item ItemGenerator::GenerateRandomItem(int level, const Chances& probabilitySettings, const ItemAssets& itemAssets) {
    return GenerateRandomItemWithMinRarity(level, Rarity::White, probabilitySettings, itemAssets);
}

Item ItemGenerator::GenerateRandomItemWithMinRarity(int level, Rarity minRarity, const Chances& probabilitySettings,
                                                    const ItemAssets& itemAssets) {
    const Rarity drawn = DetermineRarityBasedOnLevel(probabilitySettings, GetAllowedRaritiesByLevel(level));
    // The minimum is applied after the draw and overrides the limit by level: at level 1 a minimum
    // of Gold still gives Gold.
    return GenerateItemRarityRandom(level, std::max(drawn, minRarity), itemAssets);
}

Item ItemGenerator::GenerateSpecificTypeItem(int level, const Chances& probabilitySettings,
                                             const ItemAssets& itemAssets, ItemType itemType) {
    // The level shapes the stats but does not limit the rarity here, because DetermineRarity
    // allows all five.
    return GenerateItemTypeWithRarity(level, itemAssets, itemType, DetermineRarity(probabilitySettings));
}

Item ItemGenerator::GenerateItemRarityRandom(int level, Rarity rarity, const ItemAssets& itemAssets) {
    return GenerateItemTypeWithRarity(level, itemAssets, GetRandomItemType(), rarity);
}

Item ItemGenerator::GenerateItemRarityClothingItem(int level, Rarity rarity, const ItemAssets& itemAssets) {
    return GenerateItemTypeWithRarity(level, itemAssets, DrawType(ItemType::Head, ClothTypeCount), rarity);
}

Item ItemGenerator::GenerateItemRarityWeaponItem(int level, Rarity rarity, const ItemAssets& itemAssets) {
    // The weapon slots follow the clothing slots, so their number is what remains of the total.
    const ItemType type = DrawType(ItemType::Melee, ItemTypeCount - ClothTypeCount);
    return GenerateItemTypeWithRarity(level, itemAssets, type, rarity);
}

Item ItemGenerator::GenerateItemTypeWithRarity(int level, const ItemAssets& itemAssets, ItemType itemType,
                                               Rarity rarity) {
    // The skin is an argument, so it is drawn before Roll makes the draws for stats and extras.
    return Roll(itemType, rarity, level, GetRandomItemSkinByType(NormalSkinCount(itemAssets, itemType)), false);
}

Item ItemGenerator::GenerateItem(int level, Rarity rarity, const ItemAssets& itemAssets, ItemType itemType,
                                 int skinId) {
    // No skin is drawn here, so a call uses fewer random values than one that leaves the skin
    // open.
    return Roll(itemType, rarity, level, ValidateSkinId(skinId, NormalSkinCount(itemAssets, itemType)), false);
}

Item ItemGenerator::GenerateExclusiveItem(int level, Rarity rarity, const ItemAssets& itemAssets, ItemType itemType,
                                          int skinId) {
    Item item = GenerateItem(level, rarity, itemAssets, itemType, skinId);
    item.Exclusive = true;
    return item;
}

Rarity ItemGenerator::DetermineRarity(const Chances& probabilitySettings) {
    return DetermineRarityBasedOnLevel(probabilitySettings, AllRarities);
}

std::span<const Rarity> ItemGenerator::GetAllowedRaritiesByLevel(int level) {
    // Level 1 allows White and Green, level 2 adds Blue and level 3 adds Purple. All other levels,
    // 0 and below included, allow all five. The span points into a constant array and so stays
    // valid after the return.
    const bool limited = 1 <= level && level <= 3;
    return {AllRarities.data(), limited ? static_cast<std::size_t>(level) + 1 : AllRarities.size()};
}

Rarity ItemGenerator::DetermineRarityBasedOnLevel(const Chances& probabilitySettings,
                                                  std::span<const Rarity> allowedRarities) {
    const float value = Engine::Random::Value();
    const std::array bounds = RarityBounds(probabilitySettings, allowedRarities);
    // The search starts at the rarest and stops at the first bound that the value does not exceed.
    // With bounds of 0.05 for Gold and 0.15 for Purple, a value of 0.1 passes over Gold and gives
    // Purple. White needs no test, as it is what remains.
    int rarity = RarityCount - 1;
    while (rarity > 0 && value > bounds[static_cast<std::size_t>(rarity)]) --rarity;
    return static_cast<Rarity>(rarity);
}

std::array<float, RarityCount> ItemGenerator::RarityShares(const Chances& probabilitySettings,
                                                           std::span<const Rarity> allowedRarities) {
    const std::array bounds = RarityBounds(probabilitySettings, allowedRarities);
    std::array<float, RarityCount> shares{};
    float rarer = 0.0f; // The share of the drawn values that a rarer rarity takes.
    // The test comes before the decrement, so the body sees the last index down to 0 and the
    // unsigned counter is not used after it wraps.
    for (std::size_t rarity = RarityCount; rarity-- > 0;) {
        // With bounds of 0.05 for Gold, 0.15 for Purple and 0.1 for Blue, the shares are 0.05, 0.1
        // and 0. Blue gets nothing because rarer ones already take every value up to 0.15. The
        // clamp turns the -1 of a rarity that is not allowed into 0.
        const float reach = std::max(rarer, Engine::Clamp01(bounds[rarity]));
        shares[rarity] = reach - rarer;
        rarer = reach;
    }
    return shares;
}

ItemType ItemGenerator::GetRandomItemType() {
    return DrawType(ItemType::Head, ItemTypeCount);
}

int ItemGenerator::GetRandomItemSkinByType(int maxSkinId) {
    // With 8 skins this gives 1 to 7, so entry 0 is not drawn.
    return Engine::Random::Range(1, maxSkinId);
}

int ItemGenerator::ValidateSkinId(int skinId, int maxSkinId) {
    // With 8 skins, 12 becomes 7. Only the upper end is limited here; a negative number passes
    // through, and the catalogue's lookups treat it as entry 0.
    return std::min(skinId, maxSkinId - 1);
}

} // namespace Skyhaul
