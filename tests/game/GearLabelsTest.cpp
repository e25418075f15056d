#include "game_support/GameStage.h"

#include "engine/ui/Text.h"
#include "progression/items/ItemAssets.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Skyhaul {
namespace {

using Testing::GameStage;

/// Room left on either side of the letters, in ems: their outline takes 0.13.
constexpr float Margin = 0.2f;

struct Label {
    std::string path;
    std::vector<std::string> texts;
};

/// Every rarity and slot, and the longest figures: a share of two digits and two decimals, a level of two digits, an
/// attribute below ten per cent with its two decimals.
std::vector<Label> Labels() {
    std::vector<Label> labels{
        {"Card/Caption", {}},
        {"Card/Level", {"Lv.99"}},
        {"Card/First/Name", {"VAMP", "REGEN"}},
        {"Card/First/Value", {"8.88 %"}},
        {"Card/First/About", {"Heal from damage", "Health regen per second"}},
    };
    for (int rarity = 0; rarity < RarityCount; ++rarity) {
        const std::string name(ItemAssets::GetRarityName(static_cast<Rarity>(rarity)));
        const std::string bare = name.substr(1, name.size() - 2); // Without its brackets.
        labels.push_back({"DropChance/" + bare + "/Name", {bare}});
        labels.push_back({"DropChance/" + bare + "/Value", {"88.88%", "100%"}});
        for (int type = 0; type < ItemTypeCount; ++type) {
            labels.front().texts.push_back(
                ItemAssets::GetItemRarityAndName(static_cast<Rarity>(rarity), static_cast<ItemType>(type)));
        }
    }
    return labels;
}

/// On the chest master's panel and the gear card, at their full size and with room to spare.
TEST(GearLabels, FitTheirBoxesWithRoomToSpare) {
    GameStage game({.secondVersion = true});
    game.SpawnJson(R"({"name": "Sheet", "components": {"Canvas": {}}, "children": [
        {"template": "ui/gear/drop_chance", "name": "DropChance"}, {"template": "ui/gear/card", "name": "Card"}]})");
    game.Step();
    for (const auto& [path, texts] : Labels()) {
        auto& label = GameStage::Find<Engine::Text>(path);
        const Engine::Vec2 box = label.GetRectTransform().LocalRect().size;
        for (const std::string& text : texts) {
            label.SetText(text);
            const Engine::TextLayout& layout = label.Layout();
            EXPECT_EQ(layout.FontSize(), label.FontSize()) << path << ": " << text << " shrinks";
            EXPECT_LE(layout.Extent().x + 2.0f * Margin * layout.FontSize(), box.x) << path << ": " << text;
            EXPECT_LE(layout.Extent().y + 2.0f * Margin * layout.FontSize(), box.y) << path << ": " << text;
        }
    }
}

} // namespace
} // namespace Skyhaul
