/*
 * Declares the catalogue that turns an item's type, skin number, exclusive flag and rarity into
 * things to draw. The lists are the described content, and the maps are an index by slot that
 * Initialise builds from them. Callers that hold an item can use the three general getters, which
 * choose between clothing and weapons and between normal and special skins; the others each serve
 * one of these groups.
 */
#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Math.h"
#include "progression/items/ItemType.h"
#include "progression/items/Rarity.h"

#include <map>
#include <vector>

namespace Engine {
class Fields;
class Mesh;
struct Sprite;
} // namespace Engine

namespace Skyhaul {

class WeaponData;

// One entry of a clothing table; the item's skin number is its index.
struct SkinPartCloth {
    void Describe(Engine::Fields& fields);

    Engine::Asset<Engine::Sprite> sprite;
    Engine::Asset<Engine::Mesh> mesh;
};

// One entry of a weapon table, which keeps the icon and the weapon's data together so that one
// index serves both.
struct SkinPartWeapon {
    void Describe(Engine::Fields& fields);

    Engine::Asset<Engine::Sprite> sprite;
    Engine::Asset<WeaponData> weaponData;
};

/// The catalogue: what an item's slot, skin and rarity look like. An index outside a table gives the nearest entry.
/// Asking for what a slot does not have, such as a weapon's armour mesh, logs an error and gives null or 0.
class ItemAssets {
public:
    using SpriteAsset = Engine::Asset<Engine::Sprite>;
    using MeshAsset = Engine::Asset<Engine::Mesh>;

    void Describe(Engine::Fields& fields);
    // Has to be called after the lists are filled, since until then the maps are empty and each
    // lookup by slot logs an error.
    void Initialise();

    SpriteAsset GetItemSprite(ItemType type, int skinId, bool exclusive) const;
    MeshAsset GetItemMesh(ItemType type, int skinId, bool exclusive) const;
    int GetMaxSkinIdByType(ItemType type, bool exclusive) const; ///< The number of skins.

    // From here to the counts, the getters accept clothing slots only.
    SpriteAsset GetSkinSprite(ItemType type, int skinId) const;
    SpriteAsset GetSpecialSkinSprite(ItemType type, int skinId) const;
    SpriteAsset GetSpecialItemSprite(ItemType type, int skinId) const;
    MeshAsset GetSkinMesh(ItemType type, int skinId) const;
    MeshAsset GetSpecialSkinMesh(ItemType type, int skinId) const;
    MeshAsset GetSpecialItemMesh(ItemType type, int skinId) const;
    // One more than the last valid skin index, as are the other three counts of this kind.
    int GetSkinMaxId(ItemType type) const;
    int GetSpecialSkinMaxId(ItemType type) const;

    // The weapon getters accept only the melee and ranged slots.
    SpriteAsset GetWeaponSprite(ItemType type, int skinId) const;
    SpriteAsset GetSpecialWeaponSprite(ItemType type, int skinId) const;
    SpriteAsset GetSpecialWeaponIcon(ItemType type, int skinId) const;
    // The value is the skin index, not a level or a strength.
    Engine::Asset<WeaponData> GetWeaponData(ItemType type, int value) const;
    Engine::Asset<WeaponData> GetSpecialWeaponData(ItemType type, int value) const;
    int GetWeaponMaxId(ItemType type) const;
    int GetSpecialWeaponMaxId(ItemType type) const;

    SpriteAsset GetRaritySprite(Rarity value) const;
    Engine::Color GetRarityColor(Rarity value) const;
    Engine::Color GetRarityColorBright(Rarity value) const; ///< For the chest's rays.
    static std::string_view GetRarityName(Rarity value);
    static std::string_view GetItemTypeName(ItemType type);
    static std::string GetItemRarityAndName(Rarity value, ItemType itemType);

    // For comparing two items.
    SpriteAsset transparentIcon;
    SpriteAsset arrowUp;
    SpriteAsset arrowDown;
    // Both stay white unless the description sets them.
    Engine::Color greenColor = Engine::White;
    Engine::Color redColor = Engine::White;

private:
    using ClothSkins = std::vector<SkinPartCloth>;
    using WeaponSkins = std::vector<SkinPartWeapon>;

    // These three are indexed by the rarity's number, so their entries have to follow the order of
    // the enum.
    std::vector<SpriteAsset> rarity;
    std::vector<Engine::Color> _rarityColors;
    std::vector<Engine::Color> _rarityColorsBright;
    ClothSkins skinHead, skinTorso, skinLegs, skinGloves, skinBoots;
    ClothSkins skinSpecialHead, skinSpecialTorso, skinSpecialLegs, skinSpecialGloves, skinSpecialBoots;
    WeaponSkins skinMelee, skinRange;
    WeaponSkins skinSpecialMelee, skinSpecialRange;

    // Copies of the lists above, keyed by slot. A slot that is absent here counts as having no
    // skins.
    std::map<ItemType, ClothSkins> skinPartsDictionary;
    std::map<ItemType, ClothSkins> specialSkinPartsDictionary;
    std::map<ItemType, WeaponSkins> skinPartsWeaponDictionary;
    std::map<ItemType, WeaponSkins> specialSkinPartsWeaponDictionary;
};

} // namespace Skyhaul
