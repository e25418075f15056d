#include "GearStage.h"

#include <fmt/core.h>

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

    game.Restart(4min + 30s);
    EXPECT_THAT(game.DropChance().UpdateTime(), testing::StartsWith("05m"));
    game.platform.SkipTime(6min);
    game.Run(3.0f);
    EXPECT_EQ(game.DropChance().ProbabilityLevel(), 4);

    ASSERT_TRUE(game.DropChance().UpgradeProbabilityLevel());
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
    game.DropChance().OnTimerFinished();
    ASSERT_TRUE(game.WatchAdvert());
    EXPECT_EQ(game.DropChance().ProbabilityLevel(), 2);
}

TEST(DropChance, ShowsEachRaritysOwnShareAndOffersCoinsToThePoor) {
    GearStage game;
    game.VisitChestMaster();
    std::vector<std::string> shares;
    for (const std::string rarity : {"Common", "Uncommon", "Rare", "Epic", "Legendary"}) {
        shares.push_back(game.TextOf(rarity + "/Value"));
    }
    EXPECT_THAT(shares, testing::ElementsAre("74.5%", "15%", "7.75%", "2.73%", "0.02%"));

    EXPECT_FALSE(game.Tap("UpgradeButton"));
    ASSERT_TRUE(game.Tap("CoinsButton"));
    ASSERT_TRUE(game.WatchAdvert());
    EXPECT_EQ(game.Coins(), 125);
    EXPECT_FALSE(game.TryFind("CoinsButton"));
}

TEST(DropChance, SurvivesAnyStoredLevel) {
    EXPECT_EQ(GearStage(AtLevel(-4, 0)).DropChance().ProbabilityLevel(), 1);
    EXPECT_EQ(GearStage(AtLevel(5000, 0)).DropChance().Price(), std::numeric_limits<int>::max());
}

} // namespace
} // namespace Skyhaul
