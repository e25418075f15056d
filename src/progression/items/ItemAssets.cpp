/*
 * Finds the sprites, meshes, weapon data, colours and names that belong to an item's slot, skin
 * and rarity. Describe fills one list for each slot, and Initialise copies these lists into four
 * maps, split by clothing or weapon and by normal or special. The lookups by slot read the maps
 * and not the lists, so Initialise has to run after Describe and before them. The general getters
 * choose a map by type and exclusive flag and pass on to a narrower getter, which ends in FindSkin
 * or SkinCount. Rarity lookups read their lists directly.
 */
#include "progression/items/ItemAssets.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "gameplay/weapons/WeaponData.h"

#include <algorithm>

namespace Skyhaul {
namespace {

using SpriteAsset = ItemAssets::SpriteAsset;
using MeshAsset = ItemAssets::MeshAsset;

// The rarity's number is the index, so the order has to follow the enum. A new rarity without a
// tag here would compile and show an empty name.
constexpr std::array<std::string_view, RarityCount> _rarityTags{"[Common]", "[Uncommon]", "[Rare]", "[Epic]",
                                                                "[Legendary]"};
// Indexed by the slot's number in the same way, with the clothing slots before the two weapons.
constexpr std::array<std::string_view, ItemTypeCount> _itemTypeTags{"Head",  "Torso",        "Legs",        "Gloves",
                                                                    "Boots", "Melee Weapon", "Range Weapon"};

// In a table of 5, index -1 gives entry 0 and index 9 gives entry 4. The table must not be empty,
// since the upper limit would then be -1, below the lower one, which std::clamp does not permit.
// Describe checks the lists for this, and FindSkin tests the count before it calls.
template <class Table, class Index>
const auto& Clamped(const Table& table, Index index) {
    return table[static_cast<std::size_t>(std::clamp(static_cast<int>(index), 0, static_cast<int>(table.size()) - 1))];
}

// The part is either a cloth or a weapon skin, so one set of helpers serves all four maps.
template <class Part>
using SkinTables = std::map<ItemType, std::vector<Part>>;

/// Logs `complaint` with the type's name and, where it asks for one, the exclusive flag.
void Complain(fmt::string_view complaint, ItemType type, bool exclusive = false) {
    // Both arguments are named locals because fmt::make_format_args refers to them instead of
    // copying, and they have to live until Write returns. A complaint with a single placeholder
    // leaves the flag unused.
    const std::string name = SpellType(type);
    const std::string_view flag = exclusive ? "True" : "False";
    Engine::Log::Write(Engine::Log::Level::Error, complaint, fmt::make_format_args(name, flag));
}

/// The number of skins, or 0 and `complaint` for a slot without a table.
template <class Part>
int SkinCount(const SkinTables<Part>& tables, ItemType type, fmt::string_view complaint) {
    // A slot that has a table with no entries gives 0 as well, but without a complaint.
    if (tables.contains(type)) return static_cast<int>(tables.at(type).size());
    Complain(complaint, type);
    return 0;
}

/// A blank skin for a slot without a table.
template <class Part>
Part FindSkin(const SkinTables<Part>& tables, ItemType type, int skinId, fmt::string_view complaint) {
    // The count is tested first because Clamped needs at least one entry. The result is a copy,
    // since the blank skin is a temporary and could not be returned by reference.
    return SkinCount(tables, type, complaint) > 0 ? Clamped(tables.at(type), skinId) : Part{};
}

// The null converts to a sprite as well as to a mesh, so a getter can log and return in one
// expression, also as one side of a conditional.
std::nullptr_t Unsupported(fmt::string_view complaint, ItemType type, bool exclusive = false) {
    Complain(complaint, type, exclusive);
    return nullptr;
}

} // namespace

void SkinPartCloth::Describe(Engine::Fields& fields) {
    fields("sprite", sprite);
    fields("mesh", mesh);
}

void SkinPartWeapon::Describe(Engine::Fields& fields) {
    fields("sprite", sprite);
    fields("weaponData", weaponData);
}

void ItemAssets::Describe(Engine::Fields& fields) {
    // Adds the check for an empty list to each table, because Clamped has no nearest entry to give
    // from one. The parameter is generic since the lists hold sprites, colours and two kinds of
    // skin.
    const auto table = [&](std::string_view name, auto& entries) {
        fields(name, entries);
        fields.Check(!entries.empty(), fmt::format("at least one entry in \"{}\"", name));
    };
    table("rarity", rarity);
    table("skinHead", skinHead);
    table("skinTorso", skinTorso);
    table("skinLegs", skinLegs);
    table("skinGloves", skinGloves);
    table("skinBoots", skinBoots);
    table("skinMelee", skinMelee);
    table("skinRange", skinRange);
    table("_rarityColors", _rarityColors);
    table("_rarityColorsBright", _rarityColorsBright);
    // These five are single values, not tables, so they go without the check for entries.
    fields("transparentIcon", transparentIcon);
    fields("arrowUp", arrowUp);
    fields("arrowDown", arrowDown);
    fields("greenColor", greenColor);
    fields("redColor", redColor);
    table("skinSpecialHead", skinSpecialHead);
    table("skinSpecialTorso", skinSpecialTorso);
    table("skinSpecialLegs", skinSpecialLegs);
    table("skinSpecialGloves", skinSpecialGloves);
    table("skinSpecialBoots", skinSpecialBoots);
    table("skinSpecialMelee", skinSpecialMelee);
    table("skinSpecialRange", skinSpecialRange);
}

void ItemAssets::Initialise() {
    using enum ItemType;
    // The maps hold copies, so a later change to a list is not seen until this runs again.
    // Assignment replaces the old contents, and a second run therefore leaves no stale slots
    // behind.
    skinPartsDictionary = {
        {Head, skinHead}, {Torso, skinTorso}, {Legs, skinLegs}, {Gloves, skinGloves}, {Boots, skinBoots}};
    specialSkinPartsDictionary = {{Head, skinSpecialHead},
                                  {Torso, skinSpecialTorso},
                                  {Legs, skinSpecialLegs},
                                  {Gloves, skinSpecialGloves},
                                  {Boots, skinSpecialBoots}};
    // Weapons have maps of their own because their skins carry weapon data where clothing carries
    // a mesh.
    skinPartsWeaponDictionary = {{Melee, skinMelee}, {Ranged, skinRange}};
    specialSkinPartsWeaponDictionary = {{Melee, skinSpecialMelee}, {Ranged, skinSpecialRange}};
}

// An exclusive melee weapon, for example, goes through GetSpecialWeaponIcon and
// GetSpecialWeaponSprite to the special weapon map. A type that is neither clothing nor weapon is
// logged and gives null.
SpriteAsset ItemAssets::GetItemSprite(ItemType type, int skinId, bool exclusive) const {
    if (IsCloth(type)) return exclusive ? GetSpecialItemSprite(type, skinId) : GetSkinSprite(type, skinId);
    if (IsWeapon(type)) return exclusive ? GetSpecialWeaponIcon(type, skinId) : GetWeaponSprite(type, skinId);
    return Unsupported("Icons.GetItemSprite: Unsupported ItemType {} - Exclusive {}", type, exclusive);
}

// A weapon is refused here, as its skins have no mesh; what they carry instead comes from
// GetWeaponData and GetSpecialWeaponData.
MeshAsset ItemAssets::GetItemMesh(ItemType type, int skinId, bool exclusive) const {
    if (IsCloth(type)) return exclusive ? GetSpecialItemMesh(type, skinId) : GetSkinMesh(type, skinId);
    return Unsupported("Icons.GetItemMesh: Unsupported ItemType {} - Exclusive {}", type, exclusive);
}

// The result is a count and not the last index: a table of 8 skins gives 8, while its last entry
// is 7. ItemGenerator depends on this when it uses the result as a limit that is never reached.
int ItemAssets::GetMaxSkinIdByType(ItemType type, bool exclusive) const {
    if (IsCloth(type)) return exclusive ? GetSpecialSkinMaxId(type) : GetSkinMaxId(type);
    if (IsWeapon(type)) return exclusive ? GetSpecialWeaponMaxId(type) : GetWeaponMaxId(type);
    Unsupported("Icons.GetMaxSkinIdByType: Unsupported ItemType {} - Exclusive {}", type, exclusive);
    return 0;
}

// A weapon type has no entry in this map, so it is logged and gives the sprite of a blank skin.
SpriteAsset ItemAssets::GetSkinSprite(ItemType type, int skinId) const {
    return FindSkin(skinPartsDictionary, type, skinId, "Icons.GetSkinSprite: No skin data found for ItemType {}")
        .sprite;
}

SpriteAsset ItemAssets::GetSpecialSkinSprite(ItemType type, int skinId) const {
    return FindSkin(specialSkinPartsDictionary, type, skinId,
                    "Icons.GetSpecialSkinSprite: No special skin data found for ItemType {}")
        .sprite;
}

// The type is tested before the lookup, so a weapon is reported as unsupported and not as a slot
// whose skins are missing.
SpriteAsset ItemAssets::GetSpecialItemSprite(ItemType type, int skinId) const {
    return IsCloth(type) ? GetSpecialSkinSprite(type, skinId)
                         : Unsupported("Icons.GetSpecialItemSprite: Unsupported ItemType {}", type);
}

MeshAsset ItemAssets::GetSkinMesh(ItemType type, int skinId) const {
    return FindSkin(skinPartsDictionary, type, skinId, "Icons.GetSkinMesh: No skin data found for ItemType {}").mesh;
}

MeshAsset ItemAssets::GetSpecialSkinMesh(ItemType type, int skinId) const {
    return FindSkin(specialSkinPartsDictionary, type, skinId,
                    "Icons.GetSpecialSkinMesh: No special skin data found for ItemType {}")
        .mesh;
}

// Refuses weapons before the lookup, as GetSpecialItemSprite does.
MeshAsset ItemAssets::GetSpecialItemMesh(ItemType type, int skinId) const {
    return IsCloth(type) ? GetSpecialSkinMesh(type, skinId)
                         : Unsupported("Icons.GetSpecialItemMesh: Unsupported ItemType {}", type);
}

// Counts the normal skins only; a slot may have another number of special ones.
int ItemAssets::GetSkinMaxId(ItemType type) const {
    return SkinCount(skinPartsDictionary, type, "Icons.GetSkinMaxId: No skin data found for ItemType {}");
}

int ItemAssets::GetSpecialSkinMaxId(ItemType type) const {
    return SkinCount(specialSkinPartsDictionary, type,
                     "Icons.GetSpecialSkinMaxId: No special skin data found for ItemType {}");
}

SpriteAsset ItemAssets::GetWeaponSprite(ItemType type, int skinId) const {
    return FindSkin(skinPartsWeaponDictionary, type, skinId,
                    "Icons.GetWeaponSprite: No weapon skin data found for ItemType {}")
        .sprite;
}

SpriteAsset ItemAssets::GetSpecialWeaponSprite(ItemType type, int skinId) const {
    return FindSkin(specialSkinPartsWeaponDictionary, type, skinId,
                    "Icons.GetSpecialWeaponSprite: No weapon skin data found for ItemType {}")
        .sprite;
}

// Gives the same picture as GetSpecialWeaponSprite, with a test in front that reports clothing as
// unsupported.
SpriteAsset ItemAssets::GetSpecialWeaponIcon(ItemType type, int skinId) const {
    return IsWeapon(type) ? GetSpecialWeaponSprite(type, skinId)
                          : Unsupported("Icons.GetSpecialWeaponIcon: Unsupported ItemType {}", type);
}

// The value is a skin index, clamped like the one for the sprite. The same number therefore gives
// a picture and weapon data from the same entry.
Engine::Asset<WeaponData> ItemAssets::GetWeaponData(ItemType type, int value) const {
    return FindSkin(skinPartsWeaponDictionary, type, value, "Icons.GetWeaponData: No weapon data found for ItemType {}")
        .weaponData;
}

// An exclusive weapon has to be looked up here, because the same index in the normal map is a
// different entry.
Engine::Asset<WeaponData> ItemAssets::GetSpecialWeaponData(ItemType type, int value) const {
    return FindSkin(specialSkinPartsWeaponDictionary, type, value,
                    "Icons.GetSpecialWeaponData: No weapon data found for ItemType {}")
        .weaponData;
}

int ItemAssets::GetWeaponMaxId(ItemType type) const {
    return SkinCount(skinPartsWeaponDictionary, type,
                     "Icons.GetWeaponMaxId: No weapon skin data found for ItemType {}");
}

int ItemAssets::GetSpecialWeaponMaxId(ItemType type) const {
    return SkinCount(specialSkinPartsWeaponDictionary, type,
                     "Icons.GetSpecialWeaponMaxId: No weapon skin data found for ItemType {}");
}

// Reads the list itself, so it does not depend on Initialise. The list must have an entry, as
// there is no blank result to fall back on.
SpriteAsset ItemAssets::GetRaritySprite(Rarity value) const {
    return Clamped(rarity, value);
}

Engine::Color ItemAssets::GetRarityColor(Rarity value) const {
    return Clamped(_rarityColors, value);
}

// Clamps within its own list, so the bright colours may differ in number from the normal ones
// without an index leaving the table.
Engine::Color ItemAssets::GetRarityColorBright(Rarity value) const {
    return Clamped(_rarityColorsBright, value);
}

// The tags are constants, so no catalogue has to be loaded. The view points at a string literal
// and stays valid for the whole run.
std::string_view ItemAssets::GetRarityName(Rarity value) {
    return Clamped(_rarityTags, value);
}

// A number past the last slot gives "Range Weapon", the nearest entry, and logs nothing.
std::string_view ItemAssets::GetItemTypeName(ItemType type) {
    return Clamped(_itemTypeTags, type);
}

// The first rarity with the Head slot gives "[Common] Head"; the brackets are part of the tag.
std::string ItemAssets::GetItemRarityAndName(Rarity value, ItemType itemType) {
    return fmt::format("{} {}", GetRarityName(value), GetItemTypeName(itemType));
}

} // namespace Skyhaul
