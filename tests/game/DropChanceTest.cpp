/*
 * Checks the timed upgrade that raises the chest odds, and that the odds on the panel are those
 * the chests roll. Two setup helpers write a saved level as JSON for a test to start from.
 * Upgrades follow the platform's clock, which the tests move by restarting after a gap or skipping
 * time. The shares are read from the panel's labels, so the chest master has to be visited first.
 */
#include "GearStage.h"

#include <fmt/core.h>

#include <cmath>

namespace Skyhaul {
namespace {

using namespace std::chrono_literals;
using Testing::GearStage;

Testing::GameSetup AtLevel(int level, int coins) {
    return {.coins = coins,
            .saved = {{"ChestMaster.DropChanceData", fmt::format(R"({{"probabilityLevel":{}}})", level)}}};
}

TEST(DropChance, RunsOnWhileTheGameIsClosedAndRaisesTheLevelOnce) {
    GearStage game(AtLevel(3, 1000));
    const int price = game.DropChance().Price();
    ASSERT_TRUE(game.DropChance().UpgradeProbabilityLevel());
    EXPECT_EQ(game.Coins(), 1000 - price);
    EXPECT_EQ(game.DropChance().UpdateTime(), "10m 00s");

    // Of the ten minutes, 4:30 pass here, which leaves 5:30; the six skipped below then run past
    // the end.
    game.Restart(4min + 30s);
    EXPECT_THAT(game.DropChance().UpdateTime(), testing::StartsWith("05m"));
    game.platform.SkipTime(6min);
    game.Run(3.0f);
    EXPECT_EQ(game.DropChance().ProbabilityLevel(), 4);

    ASSERT_TRUE(game.DropChance().UpgradeProbabilityLevel());
    // The first hour ends the upgrade to level 5. Counted from its start, the clock then stands at
    // about 1, 2, -1 and 4 hours, and each time the level must hold at 5.
    for (const auto away : {1h, 1h, -3h, 5h}) { // Setting the clock back starts no upgrade.
        game.Restart(away);
        EXPECT_TRUE(game.DropChance().Interactable());
        EXPECT_EQ(game.DropChance().ProbabilityLevel(), 5);
    }
    EXPECT_EQ(game.Events("chest_dropChance_lvl").size(), 2U);
}

TEST(DropChance, IsHurriedByAnAdvertOrForCoins) {
    GearStage game(AtLevel(4, 1000));
    game.VisitChestMaster();
    ASSERT_TRUE(game.Tap("UpgradeButton"));
    game.Step();
    EXPECT_EQ(game.TextOf("SkipCaption"), "SKIP 5 MIN");
    ASSERT_TRUE(game.Tap("SkipButton"));
    ASSERT_TRUE(game.WatchAdvert());
    EXPECT_THAT(game.TextOf("Running/Timer/Label"), testing::StartsWith("09m"));

    const int coins = game.Coins();
    ASSERT_TRUE(game.Tap("PayButton"));
    EXPECT_EQ(game.Coins(), coins - 50);
    EXPECT_EQ(game.TextOf("ChanceLevel"), "LEVEL 5");
    EXPECT_FALSE(game.TryFind("DropChance/Running"));
}

TEST(DropChance, GivesNoSecondLevelForAnAdvertThatOutlastsTheUpgrade) {
    GearStage game({.coins = 1000});
    game.VisitChestMaster();
    ASSERT_TRUE(game.Tap("UpgradeButton"));
    game.Step();
    ASSERT_TRUE(game.Tap("SkipButton"));
    // Ends the upgrade while the advert is still open, which takes level 1 to 2. The reward then
    // finds nothing to shorten and must not raise the level again.
    game.DropChance().OnTimerFinished();
    ASSERT_TRUE(game.WatchAdvert());
    EXPECT_EQ(game.DropChance().ProbabilityLevel(), 2);
}

// In the order of the rarity's numeric values, because the rolls below are counted by that value
// and compared with the label at the same index.
constexpr std::array RarityNames{"Common", "Uncommon", "Rare", "Epic", "Legendary"};

Testing::GameSetup AtHeroLevel(int level) {
    return {.saved = {{"Experience.Data", fmt::format(R"({{"currentLevel":{}}})", level)}}};
}

std::vector<std::string> ShownChances() {
    std::vector<std::string> shown;
    shown.reserve(RarityNames.size());
    for (const std::string rarity : RarityNames) shown.push_back(GearStage::TextOf(rarity + "/Value"));
    return shown;
}

TEST(DropChance, ShowsEachRaritysOwnShareAndOffersCoinsToThePoor) {
    GearStage game(AtHeroLevel(4));
    GearStage::WearFullSet(1);
    game.VisitChestMaster();
    // Separate shares, not running totals: 74.5 + 15 + 7.75 + 2.73 + 0.02 = 100.
    EXPECT_THAT(ShownChances(), testing::ElementsAre("74.5%", "15%", "7.75%", "2.73%", "0.02%"));

    EXPECT_FALSE(game.Tap("UpgradeButton"));
    ASSERT_TRUE(game.Tap("CoinsButton"));
    ASSERT_TRUE(game.WatchAdvert());
    EXPECT_EQ(game.Coins(), 125);
    EXPECT_FALSE(game.TryFind("CoinsButton"));
}

/// The chests of the hero's level are rolled many times over: each rarity comes about as often as the panel says, and
/// one that it shows at 0% never comes.
TEST(DropChance, ShowsTheChancesThatTheChestsReallyRoll) {
    struct Case {
        int heroLevel;
        bool dressed; ///< Else every cloth slot is empty, and is filled first.
    };
    for (const Case& setting : {Case{1, true}, Case{2, true}, Case{3, true}, Case{5, true}, Case{5, false}}) {
        SCOPED_TRACE(fmt::format("hero level {}, dressed {}", setting.heroLevel, setting.dressed));
        GearStage game(AtHeroLevel(setting.heroLevel));
        if (setting.dressed) GearStage::WearFullSet(1);
        game.VisitChestMaster();

        constexpr int Rolls = 20000;
        std::array<int, Skyhaul::RarityCount> rolled{};
        for (int roll = 0; roll < Rolls; ++roll) {
            // Rolls without equipping anything, so the slots, and with them the odds, stay the
            // same for the whole run. A rarity outside the array makes at() throw.
            ++rolled.at(static_cast<std::size_t>(ChestMaster::Instance()->GenerateRandom(GearStage::Gear(), 0).Rarity));
        }
        const std::vector<std::string> shown = ShownChances();
        for (std::size_t rarity = 0; rarity < rolled.size(); ++rarity) {
            const double chance = std::stod(shown[rarity]) / 100.0;
            const double share = static_cast<double>(rolled[rarity]) / Rolls;
            if (chance == 0.0) {
                EXPECT_EQ(rolled[rarity], 0) << RarityNames[rarity] << " is shown at " << shown[rarity];
            } else {
                // Four standard deviations of a share over 20000 rolls, plus a little for
                // rounding. For 0.745 that is about 0.0123, so 73.3% to 75.7% passes. At 100% the
                // root is 0, and one stray roll, a share of 0.00005, already fails.
                const double spread = 4.0 * std::sqrt(chance * (1.0 - chance) / Rolls) + 0.00001;
                EXPECT_NEAR(share, chance, spread) << RarityNames[rarity] << " is shown at " << shown[rarity];
            }
        }
    }
}

TEST(DropChance, ShowsTheNewChancesOnceTheLastEmptySlotIsFilled) {
    GearStage game({.keys = 1});
    GearStage::WearFullSet(1);
    Item noBoots = GearStage::Piece(ItemType::Boots, 0);
    // Level 0 is what makes the slot count as empty, and one empty slot is enough to turn the odds
    // to 100% Common.
    noBoots.Level = 0;
    GearStage::Gear().EquipItem(noBoots);
    game.VisitChestMaster();
    EXPECT_THAT(ShownChances(), testing::ElementsAre("100%", "0%", "0%", "0%", "0%"));
    game.OpenChest();
    ASSERT_TRUE(game.Tap("EquipButton"));
    EXPECT_THAT(ShownChances(), testing::ElementsAre("74.5%", "25.5%", "0%", "0%", "0%"));
}

TEST(DropChance, SurvivesAnyStoredLevel) {
    // Each temporary game ends with its statement, so the two do not overlap. A level below the
    // range is raised to 1, and a price too large for an int stops at its maximum.
    EXPECT_EQ(GearStage(AtLevel(-4, 0)).DropChance().ProbabilityLevel(), 1);
    EXPECT_EQ(GearStage(AtLevel(5000, 0)).DropChance().Price(), std::numeric_limits<int>::max());
}

} // namespace
} // namespace Skyhaul
