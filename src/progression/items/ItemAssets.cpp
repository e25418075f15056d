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

constexpr std::array<std::string_view, RarityCount> _rarityTags{"[Common]", "[Uncommon]", "[Rare]", "[Epic]",
                                                                "[Legendary]"};
constexpr std::array<std::string_view, ItemTypeCount> _itemTypeTags{"Head",  "Torso",        "Legs",        "Gloves",
                                                                    "Boots", "Melee Weapon", "Range Weapon"};

// What an operation found missing, for the log.
constexpr std::string_view Skin = "skin";
constexpr std::string_view SpecialSkin = "special skin";
constexpr std::string_view WeaponSkin = "weapon skin";
constexpr std::string_view Weapon = "weapon";

template <class Table, class Index>
const auto& Clamped(const Table& table, Index index) {
    return table[static_cast<std::size_t>(std::clamp(static_cast<int>(index), 0, static_cast<int>(table.size()) - 1))];
}

std::string Spell(ItemType type) {
    const std::string_view name = Engine::NameOf(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

template <class Part>
using SkinTables = std::map<ItemType, std::vector<Part>>;

template <class Part>
int SkinCount(const SkinTables<Part>& tables, ItemType type, std::string_view operation, std::string_view sought) {
    if (tables.contains(type)) return static_cast<int>(tables.at(type).size());
    Engine::Log::Error("Icons.{}: No {} data found for ItemType {}", operation, sought, Spell(type));
    return 0;
}

/// A blank skin for a slot without a table.
template <class Part>
Part FindSkin(const SkinTables<Part>& tables, ItemType type, int skinId, std::string_view operation,
              std::string_view sought) {
    return SkinCount(tables, type, operation, sought) > 0 ? Clamped(tables.at(type), skinId) : Part{};
}

std::nullptr_t Unsupported(std::string_view operation, ItemType type, std::optional<bool> exclusive = {}) {
    const std::string_view detail = !exclusive ? "" : *exclusive ? " - Exclusive True" : " - Exclusive False";
    Engine::Log::Error("Icons.{}: Unsupported ItemType {}{}", operation, Spell(type), detail);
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
    skinPartsDictionary = {
        {Head, skinHead}, {Torso, skinTorso}, {Legs, skinLegs}, {Gloves, skinGloves}, {Boots, skinBoots}};
    specialSkinPartsDictionary = {{Head, skinSpecialHead},
                                  {Torso, skinSpecialTorso},
                                  {Legs, skinSpecialLegs},
                                  {Gloves, skinSpecialGloves},
                                  {Boots, skinSpecialBoots}};
    skinPartsWeaponDictionary = {{Melee, skinMelee}, {Ranged, skinRange}};
    specialSkinPartsWeaponDictionary = {{Melee, skinSpecialMelee}, {Ranged, skinSpecialRange}};
}

SpriteAsset ItemAssets::GetItemSprite(ItemType type, int skinId, bool exclusive) const {
    if (IsCloth(type)) return exclusive ? GetSpecialItemSprite(type, skinId) : GetSkinSprite(type, skinId);
    if (IsWeapon(type)) return exclusive ? GetSpecialWeaponIcon(type, skinId) : GetWeaponSprite(type, skinId);
    return Unsupported("GetItemSprite", type, exclusive);
}

MeshAsset ItemAssets::GetItemMesh(ItemType type, int skinId, bool exclusive) const {
    if (IsCloth(type)) return exclusive ? GetSpecialItemMesh(type, skinId) : GetSkinMesh(type, skinId);
    return Unsupported("GetItemMesh", type, exclusive);
}

int ItemAssets::GetMaxSkinIdByType(ItemType type, bool exclusive) const {
    if (IsCloth(type)) return exclusive ? GetSpecialSkinMaxId(type) : GetSkinMaxId(type);
    if (IsWeapon(type)) return exclusive ? GetSpecialWeaponMaxId(type) : GetWeaponMaxId(type);
    Unsupported("GetMaxSkinIdByType", type, exclusive);
    return 0;
}

SpriteAsset ItemAssets::GetSkinSprite(ItemType type, int skinId) const {
    return FindSkin(skinPartsDictionary, type, skinId, "GetSkinSprite", Skin).sprite;
}

SpriteAsset ItemAssets::GetSpecialSkinSprite(ItemType type, int skinId) const {
    return FindSkin(specialSkinPartsDictionary, type, skinId, "GetSpecialSkinSprite", SpecialSkin).sprite;
}

SpriteAsset ItemAssets::GetSpecialItemSprite(ItemType type, int skinId) const {
    return IsCloth(type) ? GetSpecialSkinSprite(type, skinId) : Unsupported("GetSpecialItemSprite", type);
}

MeshAsset ItemAssets::GetSkinMesh(ItemType type, int skinId) const {
    return FindSkin(skinPartsDictionary, type, skinId, "GetSkinMesh", Skin).mesh;
}

MeshAsset ItemAssets::GetSpecialSkinMesh(ItemType type, int skinId) const {
    return FindSkin(specialSkinPartsDictionary, type, skinId, "GetSpecialSkinMesh", SpecialSkin).mesh;
}

MeshAsset ItemAssets::GetSpecialItemMesh(ItemType type, int skinId) const {
    return IsCloth(type) ? GetSpecialSkinMesh(type, skinId) : Unsupported("GetSpecialItemMesh", type);
}

int ItemAssets::GetSkinMaxId(ItemType type) const {
    return SkinCount(skinPartsDictionary, type, "GetSkinMaxId", Skin);
}

int ItemAssets::GetSpecialSkinMaxId(ItemType type) const {
    return SkinCount(specialSkinPartsDictionary, type, "GetSpecialSkinMaxId", SpecialSkin);
}

SpriteAsset ItemAssets::GetWeaponSprite(ItemType type, int skinId) const {
    return FindSkin(skinPartsWeaponDictionary, type, skinId, "GetWeaponSprite", WeaponSkin).sprite;
}

SpriteAsset ItemAssets::GetSpecialWeaponSprite(ItemType type, int skinId) const {
    return FindSkin(specialSkinPartsWeaponDictionary, type, skinId, "GetSpecialWeaponSprite", WeaponSkin).sprite;
}

SpriteAsset ItemAssets::GetSpecialWeaponIcon(ItemType type, int skinId) const {
    return IsWeapon(type) ? GetSpecialWeaponSprite(type, skinId) : Unsupported("GetSpecialWeaponIcon", type);
}

Engine::Asset<WeaponData> ItemAssets::GetWeaponData(ItemType type, int value) const {
    return FindSkin(skinPartsWeaponDictionary, type, value, "GetWeaponData", Weapon).weaponData;
}

Engine::Asset<WeaponData> ItemAssets::GetSpecialWeaponData(ItemType type, int value) const {
    return FindSkin(specialSkinPartsWeaponDictionary, type, value, "GetSpecialWeaponData", Weapon).weaponData;
}

int ItemAssets::GetWeaponMaxId(ItemType type) const {
    return SkinCount(skinPartsWeaponDictionary, type, "GetWeaponMaxId", WeaponSkin);
}

int ItemAssets::GetSpecialWeaponMaxId(ItemType type) const {
    return SkinCount(specialSkinPartsWeaponDictionary, type, "GetSpecialWeaponMaxId", WeaponSkin);
}

SpriteAsset ItemAssets::GetRaritySprite(Rarity value) const {
    return Clamped(rarity, value);
}

Engine::Color ItemAssets::GetRarityColor(Rarity value) const {
    return Clamped(_rarityColors, value);
}

Engine::Color ItemAssets::GetRarityColorBright(Rarity value) const {
    return Clamped(_rarityColorsBright, value);
}

std::string_view ItemAssets::GetRarityName(Rarity value) {
    return Clamped(_rarityTags, value);
}

std::string_view ItemAssets::GetItemTypeName(ItemType type) {
    return Clamped(_itemTypeTags, type);
}

std::string ItemAssets::GetItemRarityAndName(Rarity value, ItemType itemType) {
    return fmt::format("{} {}", GetRarityName(value), GetItemTypeName(itemType));
}

} // namespace Skyhaul
