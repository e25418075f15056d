/*
 * Plays the hostage camp's panel through a running game stage: paying keys to free the hostage,
 * buying damage levels with coins or an advert, robbing him instead, dying beside him, and the
 * tutorial lesson. Each test builds its own stage and calls ClearZoneAndVisitCamp before it
 * touches the panel, because that helper secures the zone and waits until the panel can be found.
 * The camp is looked up anew at each use, so the same helpers serve before and after a Restart.
 * Results are read from the camp, the wallet and the panel's own texts.
 */
#include "Shopping.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/zones/HostageZone.h"
#include "gameplay/zones/Zone.h"
#include "gameplay/zones/ZoneManager.h"
#include "progression/tutorial/Training.h"
#include "shell/levels/LevelController.h"
#include "shell/wallet/CurrenciesController.h"

#include <fmt/core.h>

namespace Testing {
namespace {

using namespace Skyhaul;
using Status = HostageZone::HostageStatus;

Zone& CampZone() {
    return *LevelController::ZoneManager()->FindZoneByNumber(1);
}

HostageZone& Camp() {
    return *CampZone().Hostage();
}

// A failed wait returns from this helper alone and the calling test runs on, so the first failure
// reported is the one to read.
void ClearZoneAndVisitCamp(GameStage& game) {
    // On a repeat visit without a restart the hero still stands at the camp, so he is moved away
    // first and the later placement is an arrival again.
    game.PlaceHero(Engine::Zero);
    for (BaseEnemyBehaviour* enemy : CampZone().GetAllAliveEnemies()) {
        enemy->TakeDamage(1e6f, Engine::Zero, Engine::Forward, false, true);
    }
    ASSERT_TRUE(game.RunUntil([] { return CampZone().IsZoneSecured(); }, 3.0f));
    game.PlaceHero(Camp().GetTransform().Position());
    ASSERT_TRUE(game.RunUntil([&] { return game.TryFind("HostagePanel") != nullptr; }, 3.0f));
    game.Run(0.4f);
}

TEST(HostagePanel, FreesForKeysThenSellsDamage) {
    GameStage game;
    ClearZoneAndVisitCamp(game);
    CurrenciesController& wallet = *CurrenciesController::Instance();
    // One key short of the price: the button still takes the tap, but the hostage must stay
    // captive.
    wallet.SetAmount(CurrencyType::Key, Camp().HelpKeysPrice() - 1, false);
    // Exactly one upgrade's worth of coins, so buying the first level empties the wallet and the
    // second has to come from the advert.
    wallet.SetAmount(CurrencyType::Coin, Camp().CalculateUpgradePrice(), false);
    ASSERT_TRUE(game.Tap("HelpButton"));
    EXPECT_EQ(Camp().Status(), Status::Captive);

    wallet.Add(CurrencyType::Key, 1);
    ASSERT_TRUE(game.Tap("HelpButton"));
    EXPECT_FALSE(game.TryFind("RobButton"));
    ASSERT_TRUE(game.Tap("DamageRow/BuyButton"));
    ASSERT_TRUE(game.Tap("DamageRow/AdvertButton"));
    ASSERT_TRUE(game.WatchAdvert());
    // Level 0 plus one bought and one from the advert gives 2; the maximum after the slash is left
    // open.
    EXPECT_THAT(TextOf("DamageRow/Level"), testing::StartsWith("2/"));

    game.Restart();
    EXPECT_EQ(Camp().Status(), Status::Rescued);
    EXPECT_EQ(Camp().CurrentUpgradeLevel(), 2);
    EXPECT_EQ(game.Coins(), 0);
}

TEST(HostagePanel, ShowsTheTopLevelAsTheVendorRowsDo) {
    GameStage game;
    ClearZoneAndVisitCamp(game);
    CurrenciesController& wallet = *CurrenciesController::Instance();
    wallet.SetAmount(CurrencyType::Key, Camp().HelpKeysPrice(), false);
    // Enough coins for the whole ladder, so that the level, not an empty wallet, is what ends the
    // buying.
    wallet.SetAmount(CurrencyType::Coin, 1'000'000, false);
    ASSERT_TRUE(game.Tap("HelpButton"));
    for (int bought = 0; bought < Camp().MaxUpgradeLevel(); ++bought) {
        ASSERT_TRUE(game.Tap("DamageRow/BuyButton")) << bought;
    }

    // The single argument fills both places: a maximum of 5 would read "5/5".
    EXPECT_EQ(TextOf("DamageRow/Level"), fmt::format("{0}/{0}", Camp().MaxUpgradeLevel()));
    EXPECT_EQ(TextOf("DamageRow/BuyButton/Label"), "0");
    EXPECT_FALSE(CanTap("DamageRow/BuyButton"));
    EXPECT_FALSE(game.TryFind("DamageRow/AdvertButton"));
}

TEST(HostagePanel, RobberyPaysAndCloses) {
    GameStage game;
    ClearZoneAndVisitCamp(game);
    ASSERT_TRUE(game.Tap("RobButton"));
    // An exact match, so it also relies on the stage starting without coins and on the cleared
    // enemies adding none.
    EXPECT_EQ(game.Coins(), Camp().RobReward());
    EXPECT_EQ(Camp().Status(), Status::Robbed);
    EXPECT_FALSE(game.TryFind("HostagePanel"));
    EXPECT_TRUE(game.Hero().IsActive());
}

TEST(HostagePanel, ClosesWhenTheHeroDies) {
    GameStage game;
    ClearZoneAndVisitCamp(game);
    game.Hero().KillSelf();
    // One step has to be enough for the panel to go, so closing cannot wait on a longer animation.
    game.Step();
    EXPECT_FALSE(game.TryFind("HostagePanel"));
    EXPECT_FALSE(game.Hero().IsActive()) << "closing must not raise the dead";
}

TEST(HostagePanel, LessonLeadsAPennilessPlayerThroughOneButtonAtATime) {
    GameStage game({.tutorial = TutorialBefore(TrainingType::RESCUE_HOSTAGE)});
    // The test puts nothing in the wallet, so the taps below succeed only if the visit itself
    // supplies the keys and then the coins.
    ClearZoneAndVisitCamp(game);
    EXPECT_FALSE(CanTap("RobButton"));
    for (const auto* button : {"HelpButton", "DamageRow/BuyButton"}) {
        // Checked before both taps: the way out opens only after the upgrade is bought, not once
        // the hostage is free.
        EXPECT_FALSE(CanTap("HostagePanel/CloseButton"));
        ASSERT_TRUE(game.Tap(button));
    }
    EXPECT_EQ(Camp().CurrentUpgradeLevel(), 1);
    EXPECT_TRUE(Training::Instance()->IsTrainingComplete(TrainingType::RESCUE_HOSTAGE));
    EXPECT_TRUE(game.Tap("HostagePanel/CloseButton"));
}

TEST(HostagePanel, LessonGivesItsKeysAndCoinsOnceAndWaitsForAPlayerWhoSpentThem) {
    GameStage game({.tutorial = TutorialBefore(TrainingType::RESCUE_HOSTAGE)});
    const auto spend = [](CurrencyType currency) { CurrenciesController::Instance()->SetAmount(currency, 0, true); };
    ClearZoneAndVisitCamp(game);
    const int keys = Camp().HelpKeysPrice();
    ASSERT_GE(game.Keys(), keys);
    game.Restart(); // In the middle of the lesson, and the keys go elsewhere.
    spend(CurrencyType::Key);
    ClearZoneAndVisitCamp(game);
    // The second visit must not hand out the keys again, although the lesson was left unfinished.
    EXPECT_LT(game.Keys(), keys);
    ASSERT_TRUE(game.Tap("HostagePanel/CloseButton")) << "a lesson that cannot be paid for holds nobody";

    CurrenciesController::Instance()->Add(CurrencyType::Key, keys);
    ClearZoneAndVisitCamp(game);
    ASSERT_TRUE(game.Tap("HelpButton"));
    const int coins = Camp().CalculateUpgradePrice();
    // Freeing the hostage brings exactly one upgrade's price; the same spend and return below
    // shows that this gift is not repeated either.
    ASSERT_EQ(game.Coins(), coins);
    game.Restart();
    spend(CurrencyType::Coin);
    ClearZoneAndVisitCamp(game);
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_TRUE(game.Tap("HostagePanel/CloseButton"));
    // Closing the panel for want of coins leaves the lesson open instead of counting it as done.
    EXPECT_FALSE(Training::Instance()->IsTrainingComplete(TrainingType::RESCUE_HOSTAGE));
}

} // namespace
} // namespace Testing
