/*
 * Checks that the wallet, its counters on the HUD and the save agree, also when amounts are out of
 * range or the game ends at a bad moment. The wallet tests change currencies and read the labels
 * or the log. The saving tests contrast an orderly restart with a kill, which keeps only what had
 * been flushed before it. Rewards still in flight and tutorial progress are put through restarts
 * as well.
 */
#include "GearStage.h"
#include "ZoneStage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/drops/Drop.h"
#include "gameplay/zones/HostageZone.h"
#include "progression/tutorial/Training.h"
#include "shell/hud/UIController.h"
#include "shell/save/SaveController.h"
#include "shell/wallet/CurrenciesController.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace {

using namespace Skyhaul;
using Testing::GameStage;

std::string Shown(std::string_view counter) {
    return GameStage::Find<Engine::Text>(fmt::format("Currencies/{}/Label", counter)).GetText();
}

TEST(Wallet, PaysOnlyWhatItHoldsAndTheHudFollows) {
    GameStage game({.coins = 30, .keys = 2});
    EXPECT_EQ(Shown("Coins"), "30");
    EXPECT_EQ(Shown("Keys"), "2");

    CurrenciesController& wallet = *CurrenciesController::Instance();
    // One coin more than the wallet holds is refused and logged, and nothing is taken: the next
    // line can still withdraw all 30.
    EXPECT_FALSE(wallet.Subtract(CurrencyType::Coin, 31));
    EXPECT_EQ(game.log.Count("Not enough Coin to subtract. Current: 30, Required: 31"), 1);
    EXPECT_TRUE(wallet.Subtract(CurrencyType::Coin, 30));
    wallet.Add(CurrencyType::Ticket, 9);
    EXPECT_EQ(Shown("Coins"), "0");
    EXPECT_EQ(Shown("Keys"), "2");

    // An unknown currency is not held even in the amount of 0, although any real balance would
    // cover that.
    EXPECT_FALSE(wallet.HasAmount(CurrencyType{7}, 0));
    EXPECT_EQ(game.log.Count("Currency type 7 does not exist."), 1);

    UIController::Instance()->currenciesUI().UpdateMoneySlots(5, 20);
    EXPECT_EQ(Shown("MoneyBar"), "5/20");
    // 5 of 20 is 0.25, which a float holds exactly, so plain equality is enough.
    EXPECT_EQ(game.Find<Engine::Slider>("MoneyBar").Value(), 0.25f);
}

TEST(Wallet, NeitherWrapsNorLoadsADebt) {
    constexpr int most = std::numeric_limits<int>::max();
    // Adding 100 to one below the largest int would overflow, so the balance has to stop at the
    // maximum. The saved debt of -4 keys loads as 0, and the valid 3 tickets are left alone.
    GameStage game({.coins = most - 1, .keys = -4, .tickets = 3});
    CurrenciesController::Instance()->Add(CurrencyType::Coin, 100);
    EXPECT_EQ(game.Coins(), most);
    EXPECT_EQ(game.Keys(), 0);
    EXPECT_EQ(game.Tickets(), 3);
}

TEST(Saving, KeepsWhatWasThereAtTheLastFlush) {
    GameStage game({.saved = {{"FromALaterVersion", "7"}}});
    const auto earn = [] { CurrenciesController::Instance()->Add(CurrencyType::Coin, 10); };

    // Ten coins are earned before each ending. The first kill loses them, while the loss of focus,
    // the autosave and the orderly restart each keep theirs, which gives 0, 10, 20 and 30.
    earn();
    game.KillAndRestart();
    EXPECT_EQ(game.Coins(), 0);

    earn();
    game.SetFocus(false);
    game.SetFocus(true);
    game.KillAndRestart();
    EXPECT_EQ(game.Coins(), 10);

    earn();
    game.Run(SaveController::AUTOSAVE_INTERVAL);
    EXPECT_EQ(game.log.Count("saved automatically"), 1);
    game.KillAndRestart();
    EXPECT_EQ(game.Coins(), 20);

    earn();
    game.Restart();
    EXPECT_EQ(game.Coins(), 30);
    // A key the game was merely handed must survive every save in between, so saving may not drop
    // entries it does not know.
    EXPECT_EQ(SaveController::Instance()->LoadData("FromALaterVersion", 0), 7);
}

void BreakGear(Testing::ZoneStage& game) {
    ChestMaster::Instance()->BreakItem(Testing::GearStage::Piece(ItemType::Head, 1, 0, 50),
                                       game.Find<Engine::RectTransform>("InventoryButton"));
}

Engine::SceneObject& ThrowKey(const Engine::Vec3& to) {
    return Drop::DropItem({DropableItemType::Key, 1}, to, Engine::Zero, DropFallingStyle::Key, 0.5f);
}

void PickKey(Testing::ZoneStage& game) {
    Engine::SceneObject& key = ThrowKey({0, 0, 5});
    game.Run(1.5f);
    key.GetComponent<IDropableItem>()->Pick(true);
}

// The camp is marked as rescued first, then three keys are dropped inside its zone and collected.
// Placing the hero at the camp comes last, once the keys are stored, and starts the handover. A
// failed ASSERT here leaves only this helper, not the test that called it.
void FetchKeysFromCamp(Testing::ZoneStage& game) {
    HostageZone& camp = *game.Zone(1).Hostage();
    camp.SetStatus(HostageZone::HostageStatus::Rescued, true);
    for (int key = 0; key < 3; ++key) ThrowKey(game.Zone(1).ZoneCollider().WorldBounds().center);
    game.Run(1.5f);
    camp.StartCollectKeys();
    game.Run(1.0f);
    ASSERT_EQ(camp.StoredKeyAmount(), 3);
    game.PlaceHero(game.PlaceOf(camp));
}

TEST(Saving, KeepsARewardThatIsStillFlyingToItsCounterWhenTheGameQuits) {
    const struct {
        std::string_view reward;
        bool secondVersion;
        void (*send)(Testing::ZoneStage&);
        int coins;
        int keys;
    } cases[] = {
        {"coins of broken gear", true, BreakGear, 50, 0},
        {"a picked key", false, PickKey, 0, 1},
        {"keys kept at a camp", false, FetchKeysFromCamp, 0, 3},
    };
    for (const auto& [reward, secondVersion, send, coins, keys] : cases) {
        SCOPED_TRACE(reward);
        Testing::ZoneStage game({.secondVersion = secondVersion});
        send(game);
        // Adding both currencies lets one check serve every case, such as 0 + 1 for the picked
        // key. If the reward had already landed, the restart below would prove nothing about
        // rewards in flight.
        ASSERT_LT(game.Coins() + game.Keys(), coins + keys) << "still on its way";
        game.Restart();
        EXPECT_EQ(game.Coins(), coins);
        EXPECT_EQ(game.Keys(), keys);

        send(game); // And counted once when it lands before the game quits.
        // Three seconds let the second reward arrive. Broken gear then stands at 100 coins, and
        // the restart must leave it at 100 rather than pay the flying reward again.
        game.Run(3.0f);
        EXPECT_EQ(game.Coins(), 2 * coins);
        EXPECT_EQ(game.Keys(), 2 * keys);
        game.Restart();
        EXPECT_EQ(game.Coins(), 2 * coins);
        EXPECT_EQ(game.Keys(), 2 * keys);
        EXPECT_EQ(game.log.Problems(), "");
    }
}

TEST(Saving, AnAutosaveThatFailsDoesNotClaimSuccess) {
    Testing::Stage stage;
    // The controller is added by hand to a bare stage, so that nothing but the autosave is at work
    // here.
    Engine::SceneObject::Create("Saves").AddComponent<SaveController>().Initialise();
    // With its directory gone the save cannot be written. The run lasts a second longer than the
    // interval to make sure that the attempt falls within it.
    std::filesystem::remove_all(stage.data.Path());
    stage.Run(SaveController::AUTOSAVE_INTERVAL + 1);
    EXPECT_FALSE(stage.log.Errors().empty());
    EXPECT_EQ(stage.log.Count("saved automatically"), 0);
}

TEST(TutorialProgress, IsSavedAndReportedStepByStep) {
    constexpr TrainingType step = TrainingType::LOOT_BOX_OPENING;
    GameStage game({.tutorial = Testing::TutorialBefore(step)});
    EXPECT_FALSE(Training::Instance()->IsTrainingComplete(step));

    Training::Instance()->CompleteTraining(step);
    Training::Instance()->ResetTraining(TrainingType::FREE_UPGRADE_SKIP);
    // ElementsAre with one matcher demands exactly one event, so resetting the other step must not
    // report anything.
    EXPECT_THAT(game.Events("tutorial_completed"),
                testing::ElementsAre(
                    testing::HasSubstr(R"({"step_name":"LOOT_BOX_OPENING","description":"All loot box opening"})")));
    game.Restart();
    EXPECT_EQ(SaveController::Instance()->LoadData("Training", 0), 0x5FFF);
    EXPECT_EQ(Training::GetTrainingDescription(TrainingType{15}), "Unknown training type");
}

} // namespace
