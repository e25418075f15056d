/*
 * Walks the hero up to the gates between zones and checks what opens them: keys in the first mode,
 * his level in the second, and the boss's death for the exit. ComeToTheGate and LevelUp bring
 * about the condition, after which the tests look at the gate, the wallet, the saved state and
 * whether he can walk through. Restarts show what is kept, and the last test follows the exit into
 * the next world.
 */
#include "game/ZoneStage.h"
#include "gameplay/character/ExperienceSystem.h"
#include "gameplay/drops/Drop.h"
#include "gameplay/pets/CharacterPetBase.h"
#include "gameplay/zones/MoneyPack.h"
#include "shell/wallet/CurrenciesController.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Skyhaul {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::TutorialBefore;
using Testing::ZoneStage;

/// Secures the first zone, and leaves the hero at its gate with exactly that many keys.
void ComeToTheGate(ZoneStage& game, int keys) {
    game.Clear(0);
    game.Run(4.0f); // Keys that the fallen dropped may still come flying.
    // Set after the stray keys are in, which would add to the amount, and before the hero arrives,
    // since standing at an open-for-payment gate spends them.
    CurrenciesController::Instance()->SetAmount(CurrencyType::Key, keys, true);
    game.PlaceHero(game.Before(0));
    game.Run(1.0f);
}

TEST(KeyGates, KeepWhatWasPaidOverARestartAndOpenOnceItIsAll) {
    ZoneStage game;
    const int price = game.Gate(0).KeysMissing();
    ComeToTheGate(game, price - 1);
    EXPECT_EQ(game.Keys(), 0);
    // One key short, he pushes against the gate for two seconds and must still be on the near
    // side.
    game.Steer(Engine::Forward);
    game.Run(2.0f);
    game.LetGo();
    EXPECT_LT(game.HeroPosition().z, game.PlaceOf(game.Gate(0)).z);

    game.Restart();
    EXPECT_EQ(game.TextOf(game.Gate(0), "KeyText"), fmt::format("{}/{}", price - 1, price));
    // The gate remembers price - 1, so it takes one of the three keys and leaves two.
    ComeToTheGate(game, 3);
    EXPECT_EQ(game.Keys(), 2);
    game.Run(1.5f);
    EXPECT_TRUE(game.WalkTo(game.Beyond(0), 0.5f, 5.0f));
    game.Run(1.0f);
    EXPECT_GT(game.PlaceOf(*game.Hero().SummonedPet()).z, game.PlaceOf(game.Gate(0)).z + 1.0f);
    // The achieved level does not move when the gate opens; it reads 1 after the restart below.
    EXPECT_EQ(LevelController::CurrentAchievedEnemyLevel(), 0);
    EXPECT_THAT(game.Events("zone_unlocked"), ElementsAre(HasSubstr("Zone0")));

    game.Restart();
    EXPECT_TRUE(game.Gate(0).IsUnlocking());
    EXPECT_EQ(LevelController::CurrentAchievedEnemyLevel(), 1);
    // Loading an open gate must not report it as unlocked again.
    EXPECT_EQ(game.Events("zone_unlocked").size(), 1U);
}

TEST(KeyGates, TakeNothingWhileTheZoneIsContested) {
    ZoneStage game({.keys = 20});
    // He stands at the gate with plenty of keys, but the zone was not cleared first.
    game.PlaceHero(game.Before(0));
    game.Run(0.5f);
    EXPECT_EQ(game.Keys(), 20);
}

TEST(KeyGates, WaitForTheTutorialWhichThenPaysTheFirst) {
    {
        // The inner block ends this game before the next one starts, since the helpers reach the
        // running game through static calls.
        ZoneStage game({.tutorial = TutorialBefore(TrainingType::PETSHOP_PURCHASE)});
        ComeToTheGate(game, 20);
        EXPECT_EQ(game.Keys(), 20);
    }
    ZoneStage game({.tutorial = TutorialBefore(TrainingType::KILL_ENEMIES_AND_BRIDGE)});
    // He brings no keys, so the gate can open only if the tutorial pays for it.
    ComeToTheGate(game, 0);
    EXPECT_TRUE(game.Gate(0).IsUnlocking());
    EXPECT_EQ(game.Keys(), 0);
}

TEST(KeyGates, ClampAStoredCount) {
    const ZoneStage game({.saved = {{"UnlockerZone.Zone0", R"({"currentKeysPaid": -7})"},
                                    {"UnlockerZone.Zone1", R"({"currentKeysPaid": 2000000000})"}}});
    EXPECT_THAT(game.TextOf(game.Gate(0), "KeyText"), testing::StartsWith("0/"));
    // A count far above the price is cut down to it, leaving nothing to pay.
    EXPECT_EQ(game.Gate(1).KeysMissing(), 0);
}

void LevelUp(ExperienceSystem& experience) {
    // Gains exactly what the level still lacks. The enemy is given his own level, because a weaker
    // one would yield less.
    experience.GainExperience(experience.ExperienceToNextLevel() - experience.CurrentExperience(),
                              experience.CurrentLevel());
}

TEST(LevelGates, TheFirstIsStagedAndTheOthersOpenAtTheirLevel) {
    ZoneStage game({.secondVersion = true, .keys = 20});
    ComeToTheGate(game, 20);
    // In the second mode the keys stay in the wallet.
    EXPECT_EQ(game.Keys(), 20);
    EXPECT_EQ(game.TextOf(game.Gate(0), "LevelText"), "LEVEL 2");

    LevelUp(game.Hero().Experience());
    game.Run(2.0f);
    // Two seconds after the level-up the scene is still playing: the hero is switched off and the
    // gate has yet to open.
    EXPECT_FALSE(game.Hero().IsActive() || game.Gate(0).IsUnlocking());
    ASSERT_TRUE(game.RunUntil([&] { return game.Hero().IsActive(); }, 3.0f));
    EXPECT_TRUE(game.WalkTo(game.Beyond(0), 0.5f, 5.0f));

    // One level per turn, with the gate checked before each, so opening a level too early fails.
    while (game.Hero().Experience().CurrentLevel() < game.Gate(1).LevelRequired()) {
        EXPECT_FALSE(game.Gate(1).IsUnlocking());
        LevelUp(game.Hero().Experience());
    }
    // This gate opens without a staged scene, so the hero stays active.
    EXPECT_TRUE(game.Gate(1).IsUnlocking() && game.Hero().IsActive());
}

TEST(LevelGates, AskForMoreInLaterWorldsUntilTheEnemiesStopGrowing) {
    // Past the fourth world the enemies keep their levels, so a gate asking for more would ask for the unearnable.
    for (const auto& [world, level] : {std::pair{2, 9}, {3, 13}, {4, 13}, {9, 13}}) {
        const ZoneStage game({.secondVersion = true, .world = world});
        EXPECT_EQ(game.TextOf(game.Gate(0), "LevelText"), fmt::format("LEVEL {}", level)) << world;
    }
}

TEST(TheExit, OpensWhenTheBossDiesAndStaysOpenOverARestart) {
    ZoneStage game;
    EXPECT_FALSE(game.Gate(game.BossZone).IsUnlocking());
    game.Clear(game.BossZone);
    EXPECT_TRUE(game.Gate(game.BossZone).IsUnlocking());
    EXPECT_EQ(game.TextOf(game.Zone(game.BossZone), "Countdown/Label"), "");

    game.Restart();
    EXPECT_TRUE(LevelController::BossIsDead());
    // The boss's money must not be laid out a second time.
    EXPECT_TRUE(game.Zone(game.BossZone).Object().GetComponentsInChildren<MoneyPack>().empty());
    game.PlaceHero(game.Before(game.BossZone));
    EXPECT_TRUE(game.WalkTo(game.Beyond(game.BossZone), 0.5f, 5.0f));
    EXPECT_THAT(game.Events("zone_unlocked"), ElementsAre(HasSubstr("Zone3.Exit")));
}

TEST(TheExit, FliesTheHeroToAFreshWorldWithTheKeysLeftLying) {
    // Both gates start out paid for, so that finding them shut in the new world proves their saved
    // state was cleared.
    ZoneStage game({.saved = {{"UnlockerZone.Zone0", R"({"currentKeysPaid": 99})"},
                              {"UnlockerZone.Zone3", R"({"currentKeysPaid": 1})"}}});
    game.Hero().TeleportInExit();
    // Thrown where he does not walk, they are left behind: the two single keys come along to the
    // new world, the pack does not, which makes the 2 counted below.
    for (const auto type : {DropableItemType::Key, DropableItemType::Key, DropableItemType::KeysPack}) {
        Drop::DropItem({type, 1}, game.Beyond(0), Engine::Zero, DropFallingStyle::Key, 0.5f);
    }
    game.Steer(Engine::Forward);
    ASSERT_TRUE(game.RunUntil([&] { return !game.Hero().IsActive(); }, 5.0f));
    game.LetGo();
    game.Run(1.5f);
    EXPECT_GT(game.HeroPosition().y, 2.0f);
    game.Run(1.0f);
    // He is set down at the origin while still switched off.
    EXPECT_EQ(game.HeroPosition(), Engine::Zero);
    EXPECT_FALSE(game.Hero().IsActive()) << "the camera is still with the saucer";

    ASSERT_TRUE(game.RunUntil([] { return LevelController::SavedWorld() == 1; }, 5.0f));
    game.WaitForPlay();
    EXPECT_LT(Engine::Length(game.HeroPosition()), 0.5f);
    EXPECT_TRUE(game.Hero().Interaction().MoneyTargetPoint().Object().IsActive());
    EXPECT_EQ(game.Keys(), 2);
    EXPECT_FALSE(game.Gate(0).IsUnlocking() || game.Gate(game.BossZone).IsUnlocking() || LevelController::BossIsDead());
    // Walking shows that the new world has ground he can move on.
    EXPECT_TRUE(game.WalkTo({0, 0, 6}));
    EXPECT_EQ(game.log.Problems(), "");
}

} // namespace
} // namespace Skyhaul
