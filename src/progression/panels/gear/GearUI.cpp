/*
 * Fills an item's card: pictures, level, coloured name, the main stats through StatTexts, and up
 * to two extra attributes. Set redraws the whole card, so one card can be reused for item after
 * item. The extras are found by walking the name table and asking GetAttributeValue for the number
 * at the same index.
 */
#include "progression/panels/gear/GearUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/items/Item.h"
#include "progression/items/ItemAssets.h"

#include <fmt/core.h>

namespace Skyhaul {
namespace {

// The order is shared with AttributeDescriptions and the cases of GetAttributeValue; a new
// attribute needs an entry in all three.
constexpr std::array AttributeNames{"CRIT", "CRIT DMG", "VAMP", "REGEN"};
constexpr std::array AttributeDescriptions{"Double damage chance", "Extra critical damage", "Heal from damage",
                                           "Health regen per second"};

} // namespace

void GearUI::Describe(Engine::Fields& fields) {
    fields("_centerGear", _centerGear);
    fields("_icon", _icon);
    fields("_rarity", _rarity);
    fields("_level", _level);
    fields("_nameTMP", _nameTMP);
    // Adds its keys to the same Fields, beside the card's own.
    stats.Describe(fields);
    fields("_additionalAttribute", _additionalAttribute);
    fields("_additionalAttributeValue", _additionalAttributeValue);
    fields("_additionalAttributeDescription", _additionalAttributeDescription);
}

void GearUI::Set(const Item& item, const ItemAssets& itemAssets) {
    _icon->SetSprite(itemAssets.GetItemSprite(item.Type, item.SkinId, item.Exclusive));
    _rarity->SetSprite(itemAssets.GetRaritySprite(item.Rarity));
    _level->SetText(fmt::format("Lv.{}", item.Level));
    _nameTMP->SetText(ItemAssets::GetItemRarityAndName(item.Rarity, item.Type));
    _nameTMP->SetColor(itemAssets.GetRarityColor(item.Rarity));
    stats.Show(item.Stats);
    SetAdditionalAttributes(item);
}

// Takes attributes in table order, not by size. With crit chance 0, crit damage 12.5, vampirism 3
// and regeneration 1, the rows read "CRIT DMG 12.50 %" and "VAMP 3.00 %"; both rows are then taken
// and regeneration is left out.
void GearUI::SetAdditionalAttributes(const Item& item) {
    const auto fill = [this](std::size_t row, std::string_view name, std::string_view value, std::string_view about) {
        _additionalAttribute[row]->SetText(name);
        _additionalAttributeValue[row]->SetText(value);
        _additionalAttributeDescription[row]->SetText(about);
    };
    std::size_t row = 0;
    for (std::size_t index = 0; index < AttributeNames.size() && row < RowCount; ++index) {
        const float value = GetAttributeValue(item.AdditionalAttributes, static_cast<int>(index));
        if (value <= 0.0f) continue;
        // The value is printed as it stands, with no multiplying by 100. The formatted string is a
        // temporary that lives until fill returns, which is long enough for its string_view.
        fill(row++, AttributeNames[index], fmt::format("{:.2f} %", value), AttributeDescriptions[index]);
    }
    // Blanks the unused rows, which could otherwise still show the previous item's attributes.
    for (; row < RowCount; ++row) fill(row, "", "", "");
}

float GearUI::GetAttributeValue(const AdditionalAttributes& attributes, int index) {
    switch (index) {
    case 0: return attributes.CritChance;
    case 1: return attributes.CritDamage;
    case 2: return attributes.Vampirism;
    case 3: return attributes.Regeneration;
    default: return 0.0f;
    }
}

} // namespace Skyhaul
