#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game_support/GameStage.h"
#include "shell/startup/GameController.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace Skyhaul;
using Testing::GameStage;

TEST(StartUp, RunsOneStepInEachFrameBehindTheOverlay) {
    GameStage game({.secondVersion = true, .waitForPlay = false});
    const auto& progress = game.Find<Engine::Slider>("Loading/Progress");
    const auto& tip = game.Find<Engine::Text>("Loading/Tip");
    EXPECT_EQ(tip.GetText(), "Tips: ZZ-zz-zz...");

    ASSERT_TRUE(game.RunUntil([&] { return game.log.Count("Step 1:") > 0; }, 1.0f));
    EXPECT_TRUE(GameController::SecondVersion());
    EXPECT_EQ(tip.GetText(), "Waking up the save elves...");
    for (int step = 1; step <= 8; ++step) {
        EXPECT_EQ(game.log.Count("Step "), step);
        EXPECT_EQ(game.log.Count(fmt::format("Step {}:", step)), 1);
        EXPECT_EQ(progress.Value(), static_cast<float>(step - 1) / 8.0f);
        game.Step();
    }
    EXPECT_EQ(progress.Value(), 1.0f);
    game.Step();
    EXPECT_EQ(game.TryFind("Loading"), nullptr);
}

TEST(StartUp, BringsAFreshInstallToPlayInBothModesWithoutComplaint) {
    for (const bool secondVersion : {false, true}) {
        GameStage game({.secondVersion = secondVersion, .writeSave = false});
        EXPECT_TRUE(game.WalkTo({0.0f, 0.0f, 6.0f}));
        EXPECT_THAT(game.Events("level_start"), testing::ElementsAre(testing::HasSubstr(R"("level_name":"World 1")")));
        game.Restart(); // From the save that it wrote itself.
        EXPECT_EQ(game.log.Problems(), "");
    }
}

TEST(StartUp, TakesASaveThatHoldsNoneOfTheGamesKeysForDamageAndCarriesOnFromTheBackup) {
    for (const std::string foreign : {"{}", R"({"theme": "dark", "volume": 3})"}) {
        SCOPED_TRACE(foreign);
        const Testing::TemporaryFolder data;
        data.Write("save.json", foreign);
        data.Write("save.json.bak", R"({"Init": true, "CurrencyType.Coin": 40})");
        GameStage game({.dataFolder = data.Path()});
        EXPECT_EQ(game.Coins(), 40);
        EXPECT_EQ(game.log.Count("Carrying on from the backup"), 1);
        EXPECT_THAT(game.log.Errors(), testing::ElementsAre(testing::HasSubstr("holds none of the keys of a save")));

        game.Restart();
        EXPECT_EQ(game.Coins(), 40);
        EXPECT_THAT(data.Read("save.json.bak"), testing::HasSubstr("40"));
        EXPECT_EQ(data.Read("save.json.damaged-1"), foreign);
    }
}

} // namespace
