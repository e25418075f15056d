/*
 * Pins item generation down to the exact random draws it makes, and checks item records and
 * catalogue lookups. ScriptedRandom takes the place of the engine's random source: it answers with
 * a fixed value or the top of the range and notes each request, so a test can compare both the
 * order of the draws and the item that results. A fresh source is installed for each case, which
 * starts its list of draws empty. A stage is created before anything else in each test.
 */
#include "engine/core/Random.h"
#include "game_support/GameStage.h"
#include "progression/chests/ChestMaster.h"
#include "progression/items/ItemAssets.h"
#include "progression/items/ItemGenerator.h"
#include "progression/items/ItemProbabilitySettings.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Skyhaul {
namespace {

using testing::ElementsAre;

/// Gives `value` for a value and the top of every range, and writes down each draw that it is asked for.
class ScriptedRandom final : public Engine::RandomSource {
public:
    // Ownership moves to Engine::Random, so the reference is taken before the move. Use it only
    // until the next Install, which puts another source in its place.
    static ScriptedRandom& Install(float value = 1.0f) {
        auto source = std::make_unique<ScriptedRandom>();
        ScriptedRandom& installed = *source;
        installed.value = value;
        Engine::Random::Use(std::move(source));
        return installed;
    }

    float Value() override { return Note("value", value); }
    // The upper bound of a whole-number range is exclusive: Range(2, 5) is noted as "2..4" and
    // returns 4. The float overload below includes its top, so 0.9 to 1.75 is noted as "0.9~1.75"
    // and returns 1.75.
    int Range(int min, int max) override { return Note(fmt::format("{}..{}", min, max - 1), max - 1); }
    float Range(float min, float max) override { return Note(fmt::format("{}~{}", min, max), max); }

    std::vector<std::string> draws;

private:
    template <class T>
    T Note(std::string draw, T result) {
        draws.push_back(std::move(draw));
        return result;
    }

    float value = 0.0f;
};

TEST(Items, RollTheirStatsInRangesThatGrowWithLevelAndRarity) {
    const Testing::Stage stage;
    // The four ranges stand in the order in which the stats are drawn, which is also that of
    // ItemStats' first four arguments. The price follows rarity alone: White costs 10 at level 1
    // and at level 5.
    const struct {
        int level;
        Rarity rarity;
        std::vector<std::string> ranges;
        int price;
    } cases[] = {
        {1, Rarity::White, {"2..4", "2..3", "3..6", "2..2"}, 10},
        {1, Rarity::Green, {"3..6", "3..5", "5..9", "2..3"}, 20},
        {1, Rarity::Gold, {"6..11", "5..8", "8..16", "4..6"}, 50},
        {5, Rarity::White, {"8..10", "7..9", "9..12", "6..8"}, 10},
        {5, Rarity::Gold, {"20..26", "18..24", "23..32", "15..21"}, 50},
        {10, Rarity::Purple, {"32..39", "30..37", "35..43", "25..35"}, 40},
    };
    for (const auto& [level, rarity, ranges, price] : cases) {
        const ScriptedRandom& random = ScriptedRandom::Install();
        EXPECT_EQ(Item(ItemType::Head, rarity, level, 1, false).Stats.Price, price);
        EXPECT_EQ(random.draws, ranges) << "level " << level;
    }
    // The stats are the tops of the first case's ranges, with its price.
    EXPECT_FLOAT_EQ(ItemStats(4, 3, 6, 2, 10).TotalCombatPower, 4.9f);
}

// A lower value means a rarer item, and each threshold belongs to the rarer side: 0.26 is still
// White, 0.25 already Green. The level then caps the result, so 0.0001 gives Gold at level 4,
// Purple at 3 and Green at 1, while level 0 sets no cap.
TEST(Items, GetTheRarestRarityThatTheValueAndTheirLevelAllow) {
    const Testing::Stage stage;
    const ItemProbabilitySettings chances(1);
    const std::tuple<int, float, Rarity> cases[] = {
        {5, 0.26f, Rarity::White},  {5, 0.25f, Rarity::Green},   {5, 0.1f, Rarity::Blue},
        {5, 0.02f, Rarity::Purple}, {4, 0.0001f, Rarity::Gold},  {3, 0.0001f, Rarity::Purple},
        {2, 0.0f, Rarity::Blue},    {1, 0.0001f, Rarity::Green}, {0, 0.0001f, Rarity::Gold},
    };
    for (const auto& [level, value, expected] : cases) {
        ScriptedRandom::Install(value);
        const auto allowed = ItemGenerator::GetAllowedRaritiesByLevel(level);
        EXPECT_EQ(ItemGenerator::DetermineRarityBasedOnLevel(chances, allowed), expected) << level << ", " << value;
    }
}

TEST(Items, DrawRaritySlotSkinStatsAndExtrasInThatOrder) {
    const Testing::GameStage game({.secondVersion = true});
    const ItemAssets& catalogue = ChestMaster::Instance()->ItemAssets();
    const auto skins = [&](ItemType type) {
        // The catalogue's maximum is exclusive and skins are drawn from 1, so a maximum of 5 would
        // be noted as "1..4".
        return fmt::format("1..{}", catalogue.GetMaxSkinIdByType(type, false) - 1);
    };
    const ItemProbabilitySettings chances(1);

    // A value of 0.02 at level 10 makes the item Purple, hence the stat ranges seen for that level
    // and rarity above.
    const ScriptedRandom& epic = ScriptedRandom::Install(0.02f);
    const Item gun = ItemGenerator::GenerateRandomItem(10, chances, catalogue);
    // After the stats, "1..2" draws how many extras to add, here 2. Each extra then takes an index
    // and an amount: index 1 of "0..1" is regeneration at 1.75, and the only one left, "0..0", is
    // vampirism at 3.25. An attribute already chosen is therefore not offered again.
    EXPECT_THAT(epic.draws, ElementsAre("value", "0..6", skins(ItemType::Ranged), "32..39", "30..37", "35..43",
                                        "25..35", "1..2", "0..1", "0.9~1.75", "0..0", "2.25~3.25"));
    EXPECT_EQ(gun.Type, ItemType::Ranged);
    EXPECT_EQ(gun.Stats, ItemStats(39, 37, 43, 35, 40));
    EXPECT_EQ(gun.AdditionalAttributes, (AdditionalAttributes{.Vampirism = 3.25f, .Regeneration = 1.75f}));

    // 0.9 alone would give White. The minimum raises it to Green, as the level 1 Green ranges
    // show, and a single extra follows without a draw for the count.
    const ScriptedRandom& raised = ScriptedRandom::Install(0.9f);
    ItemGenerator::GenerateRandomItemWithMinRarity(1, Rarity::Green, chances, catalogue);
    EXPECT_THAT(raised.draws, ElementsAre("value", "0..6", skins(ItemType::Ranged), "3..6", "3..5", "5..9", "2..3",
                                          "0..1", "0.3~0.5"));

    const ScriptedRandom& cloth = ScriptedRandom::Install();
    // The rarity is given, so no value is drawn, and the slot range ends at 4, with Boots on top,
    // which leaves the weapons out. Gold adds two extras, again without drawing a count.
    ItemGenerator::GenerateItemRarityClothingItem(1, Rarity::Gold, catalogue);
    EXPECT_THAT(cloth.draws, ElementsAre("0..4", skins(ItemType::Boots), "6..11", "5..8", "8..16", "4..6", "0..1",
                                         "1.75~2.5", "0..0", "3.25~5.5"));
}

TEST(Items, HaveARecordThatReadsBackExactly) {
    const Testing::Stage stage;
    const std::string record =
        R"({"Type":6,"Rarity":2,"Level":7,"SkinId":3,"Exclusive":true,)"
        R"("Stats":{"Attack":1,"Defense":2,"Health":3,"Speed":4,"TotalCombatPower":99.5,"Price":5},)"
        R"("AdditionalAttributes":{"CritChance":0.1,"CritDamage":0.2,"Vampirism":1.3,"Regeneration":0.7}})";
    // Compares text with text, so the order of the fields and the way floats are written are part
    // of the format.
    EXPECT_EQ(Item::FromJson(record).value().ToJson(), record);

    Item rolled(ItemType::Legs, Rarity::Purple, 13, 2, false);
    // One third has no finite decimal form, so the record has to carry enough digits to give back
    // the very same float.
    rolled.AdditionalAttributes.Vampirism = 1.0f / 3.0f;
    EXPECT_EQ(Item::FromJson(rolled.ToJson()), rolled);
    EXPECT_EQ(Item::FromJson("{}"), Item());
}

TEST(ItemCatalogue, ClampsItsIndicesAndRefusesWhatASlotLacks) {
    const Testing::GameStage game({.secondVersion = true});
    const ItemAssets& catalogue = ChestMaster::Instance()->ItemAssets();
    const int last = catalogue.GetMaxSkinIdByType(ItemType::Head, false) - 1;
    // If the first and last meshes were the same, the two clamping checks below could not tell one
    // end from the other.
    EXPECT_NE(catalogue.GetSkinMesh(ItemType::Head, 0), catalogue.GetSkinMesh(ItemType::Head, last));
    EXPECT_EQ(catalogue.GetItemMesh(ItemType::Head, 99, false), catalogue.GetSkinMesh(ItemType::Head, last));
    EXPECT_EQ(catalogue.GetItemMesh(ItemType::Head, -1, false), catalogue.GetSkinMesh(ItemType::Head, 0));
    EXPECT_EQ(ItemAssets::GetItemRarityAndName(static_cast<Rarity>(9), ItemType::Melee), "[Legendary] Melee Weapon");

    // An index out of range is clamped, but a slot that lacks the thing asked for gets null and
    // one logged error. The list below expects the errors in the order of these four calls, and a
    // type with no name appears as its number, 9.
    EXPECT_EQ(catalogue.GetItemMesh(ItemType::Melee, 1, false), nullptr);
    EXPECT_EQ(catalogue.GetWeaponData(ItemType::Legs, 1), nullptr);
    EXPECT_EQ(catalogue.GetItemSprite(static_cast<ItemType>(9), 1, true), nullptr);
    EXPECT_EQ(catalogue.GetSpecialWeaponIcon(ItemType::Boots, 0), nullptr);
    EXPECT_THAT(game.log.Errors(), ElementsAre("Icons.GetItemMesh: Unsupported ItemType Melee - Exclusive False",
                                               "Icons.GetWeaponData: No weapon data found for ItemType Legs",
                                               "Icons.GetItemSprite: Unsupported ItemType 9 - Exclusive True",
                                               "Icons.GetSpecialWeaponIcon: Unsupported ItemType Boots"));
}

} // namespace
} // namespace Skyhaul
