/*
 * Checks how kills turn into experience and levels, how progress is saved and loaded, and that the
 * first mode ignores it. Most tests start from StartingAt, which plants a saved level and a small
 * table of its own; the last one reads the shipped table. Reached gives level and experience as a
 * pair to compare.
 */
#include "game_support/GameStage.h"

#include "engine/content/ContentFiles.h"
#include "engine/content/Fields.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/ExperienceLevelsData.h"
#include "gameplay/character/ExperienceSystem.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Skyhaul {
namespace {

using Progress = std::pair<int, int>; ///< Level and experience.

// Levels 1, 2 and 3 ask for 100, 200 and 300, and level 4 begins again at 100. The doubled braces
// are fmt's way of writing single ones.
Testing::GameSetup StartingAt(int level, int experience) {
    return {.secondVersion = true,
            .saved = {{"Experience.Data",
                       fmt::format(R"({{"currentLevel": {}, "currentExperience": {}}})", level, experience)}},
            .prepare = [] {
                Engine::ContentFiles::Provide("tuning/experience.json", R"({"experienceForLevels": [100, 200, 300]})");
            }};
}

ExperienceSystem& Experience() {
    return Testing::GameStage::Hero().Experience();
}

Progress Reached() {
    return {Experience().CurrentLevel(), Experience().CurrentExperience()};
}

TEST(Experience, IsSmallerForWeakerEnemies) {
    Testing::GameStage game(StartingAt(5, 0));
    // The gains add up to 33, far below the 200 that level 5 asks for, so no level-up disturbs the
    // differences.
    for (const auto& [enemyLevel, gain] : {std::pair(1, 1), {2, 5}, {3, 7}, {5, 10}, {9, 10}}) {
        const int before = Experience().CurrentExperience();
        Experience().GainExperience(10, enemyLevel);
        EXPECT_EQ(Experience().CurrentExperience() - before, gain) << enemyLevel;
    }
}

TEST(Experience, RaisesSeveralLevelsHealsAndIsKept) {
    Testing::GameStage game(StartingAt(2, 150));
    game.Hero().TakeDamage(10.0f);
    // 150 + 470 = 620; levels 2, 3 and 4 take 200, 300 and 100, which leaves 20 at level 5.
    Experience().GainExperience(470, 2);
    EXPECT_EQ(Reached(), Progress(5, 20)) << "the table starts again at level 4";
    EXPECT_TRUE(game.Hero().FullHealth());
    game.Restart();
    EXPECT_EQ(Reached(), Progress(5, 20));
    // One event for each level gained, and none added by loading them after the restart.
    EXPECT_EQ(game.Events("player_lvl").size(), 3u);
}

TEST(Experience, ClampsWhatIsStored) {
    // Two billion at level 2 becomes 199, one short of the 200 needed, so loading does not raise a
    // level.
    for (const auto& [stored, loaded] :
         {std::pair<Progress, Progress>({-4, -9}, {1, 0}), {{2, 2000000000}, {2, 199}}}) {
        Testing::GameStage game(StartingAt(stored.first, stored.second));
        EXPECT_EQ(Reached(), loaded);
    }
}

TEST(Experience, FallsBackToTheFirstLevelWithAWarningFromOneBelowIt) {
    // One bad value discards the whole record: with -1 experience, level 3 is lost too.
    for (const Progress& stored : {Progress(0, 50), {-123455, 0}, {3, -1}}) {
        Testing::GameStage game(StartingAt(stored.first, stored.second));
        EXPECT_EQ(Reached(), Progress(1, 0));
        EXPECT_EQ(game.log.Count("\"Experience.Data\" falls back to its default"), 1) << stored.first;
    }
}

TEST(Experience, PlaysNoPartInTheFirstMode) {
    Testing::GameSetup setup = StartingAt(5, 50);
    setup.secondVersion = false;
    Testing::GameStage game(setup);
    Experience().GainExperience(1000, 1);
    // The saved level 5 is not used either.
    EXPECT_EQ(Reached(), Progress(1, 0));
    EXPECT_FALSE(game.TryFind("ExperienceBar"));
}

TEST(Experience, AsksMoreForEveryLevelOfTheShippedTable) {
    const Testing::GameStage game({.secondVersion = true});
    const auto table = Engine::LoadAsset<ExperienceLevelsData>("tuning/experience");
    for (int level = 2; level <= 40; ++level)
        EXPECT_GT(table->GetExperienceForNextLevel(level), table->GetExperienceForNextLevel(level - 1)) << level;
}

} // namespace
} // namespace Skyhaul
