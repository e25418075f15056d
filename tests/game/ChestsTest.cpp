/*
 * Follows a chest from the key that pays for it to the settled item, then the lesson that teaches
 * it. A tap on the chest rolls an item, a comparison panel opens, and the player equips or breaks
 * the item; what is broken turns into coins that count only when they arrive. Tests therefore let
 * the coin flight pass before they check the final balance. Restarts in the middle check that a
 * paid item is kept and that the lesson's coins are given once.
 */
#include "GearStage.h"
#include "progression/tutorial/Training.h"
#include "shell/wallet/CurrenciesController.h"

#include <fmt/core.h>

namespace Skyhaul {
namespace {

using testing::ElementsAre;
using Testing::GearStage;
using testing::HasSubstr;

constexpr float CoinFlightSeconds = 2.0f;
constexpr int BeforeChestLesson = Testing::TutorialBefore(TrainingType::ARMORY_UPGRADE);

TEST(Chests, CostAKeyEachAndCannotBeBoughtOverAPendingItem) {
    GearStage game({.keys = 2});
    game.VisitChestMaster();
    ASSERT_TRUE(game.Tap("ChestButton"));
    // The rolled item is pending from the first tap, before its panel shows, so neither a second
    // chest nor leaving is allowed, though a second key is there.
    EXPECT_FALSE(game.Tap("ChestButton"));
    EXPECT_FALSE(game.Tap("ChestMasterPanel/CloseButton"));
    game.AwaitPopup("CurrentGearPanel");
    EXPECT_FALSE(game.Find<Engine::Button>("ChestButton").IsReachable());
    EXPECT_FALSE(game.TryFind("DropButton")) << "An empty slot can only be filled.";
    ASSERT_TRUE(game.Tap("EquipButton"));
    EXPECT_FALSE(game.TryFind("LootBox"));
    EXPECT_FALSE(game.Tap("UpgradeButton")) << "Unlocking the panel does not make the upgrade affordable.";

    game.OpenChest();
    ASSERT_TRUE(game.Tap("EquipButton"));
    // Waits out a coin flight so that the 0 coins below prove that filling an empty slot pays
    // nothing.
    game.Run(CoinFlightSeconds);
    EXPECT_EQ(game.Gear().FindLevelZeroItemTypeInClothInventory(), ItemType::Legs);
    EXPECT_EQ(game.Keys(), 0);
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_FALSE(game.Tap("ChestButton"));
    EXPECT_THAT(game.Events("chest_opened"), ElementsAre(HasSubstr(R"("total":"1")"), HasSubstr(R"("total":"2")")));
    EXPECT_EQ(game.log.Problems(), "");
}

TEST(Chests, AskBeforeTheBetterItemIsLostAndPayForWhatIsBroken) {
    // Worn attack 0 loses to the rolled item and 900 beats it. A question appears only where the
    // choice gives up the better of the two.
    const struct {
        int wornAttack;
        std::string button;
        std::string question;
        bool equips;
    } cases[] = {
        {0, "EquipButton", "", true},
        {900, "EquipButton", "This item is worse than what you currently have equipped.", true},
        {900, "DropButton", "", false},
        {0, "DropButton", "This item is better than what you have equipped. Break it anyway?", false},
    };
    GearStage game({.keys = 4});
    // A fixed rarity keeps the outcome against both worn sets certain and the break worth 50.
    game.Opener().SetCheatRarity(CheatRarity::Legendary);
    game.VisitChestMaster();
    for (const auto& [wornAttack, button, question, equips] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", button, question));
        game.WearFullSet(wornAttack, 20);
        const int coins = game.Coins();
        game.OpenChest();
        ASSERT_TRUE(game.Tap(button));
        if (!question.empty()) {
            game.AwaitPopup("AreYouSurePanel");
            EXPECT_EQ(game.TextOf("Question"), question);
            // Refusing must leave the item pending, so the same button has to work and ask again.
            ASSERT_TRUE(game.Tap("NoButton"));
            ASSERT_TRUE(game.Tap(button));
            game.AwaitPopup("AreYouSurePanel");
            ASSERT_TRUE(game.Tap("YesButton"));
        }
        EXPECT_FALSE(game.TryFind("CurrentGearPanel"));
        EXPECT_EQ(game.Coins(), coins) << "Coins count when they arrive.";
        game.Run(CoinFlightSeconds);
        const Item& obtained = game.Opener().LastGeneratedItem();
        EXPECT_EQ(game.Gear().GetItem(obtained.Type) == obtained, equips);
        // Equipping breaks the worn piece, worth 20; breaking the new item pays its 50. Over the
        // four rounds the balance goes 20, 40, 90, 140.
        EXPECT_EQ(game.Coins(), coins + (equips ? 20 : 50));
    }
}

TEST(Chests, OfferThePaidItemAgainWhenTheGameClosedBeforeItWasSettled) {
    const struct {
        bool atTheComparison;
        int wornAttack;
        std::string button;
        bool equips;
    } cases[] = {{false, 0, "EquipButton", true}, {true, 900, "DropButton", false}};
    for (const auto& [atTheComparison, wornAttack, button, equips] : cases) {
        SCOPED_TRACE(button);
        GearStage game({.keys = 1});
        game.WearFullSet(wornAttack, 20);
        game.VisitChestMaster();
        ASSERT_TRUE(game.Tap("ChestButton"));
        if (atTheComparison) game.AwaitPopup("CurrentGearPanel");
        // A copy, to compare with what the restarted game offers. The item exists from the tap on,
        // even in the round that closes before the panel is awaited.
        const Item rolled = game.Opener().LastGeneratedItem();
        game.Restart();

        game.VisitChestMaster();
        game.AwaitPopup("CurrentGearPanel");
        EXPECT_EQ(game.Opener().LastGeneratedItem(), rolled);
        ASSERT_TRUE(game.Tap(button));
        game.Run(CoinFlightSeconds);
        EXPECT_EQ(game.Gear().GetItem(rolled.Type) == rolled, equips);
        EXPECT_EQ(game.Coins(), equips ? 20 : rolled.Stats.Price);
        // The only key went on the first tap, so the item offered after the restart must not cost
        // a second one.
        EXPECT_EQ(game.Keys(), 0);

        game.Restart();
        game.VisitChestMaster();
        game.Run(3.0f);
        EXPECT_FALSE(game.TryFind("CurrentGearPanel")) << "an item is settled once";
        EXPECT_EQ(game.Coins(), equips ? 20 : rolled.Stats.Price);
        EXPECT_EQ(game.log.Problems(), "");
    }
}

TEST(Chests, PayForTheUpgradeWithTheCoinsOfABreakAsTheyArrive) {
    // 30 coins are short of the upgrade's price; with the 50 of a broken legendary item, 80 cover
    // it.
    GearStage game({.coins = 30, .keys = 1});
    game.WearFullSet(900);
    game.Opener().SetCheatRarity(CheatRarity::Legendary);
    game.VisitChestMaster();
    game.OpenChest();
    ASSERT_TRUE(game.Tap("DropButton"));
    EXPECT_FALSE(game.Tap("UpgradeButton"));
    game.Run(CoinFlightSeconds);
    ASSERT_TRUE(game.Tap("UpgradeButton"));
    EXPECT_FALSE(game.DropChance().Interactable());
}

TEST(Chests, LoseNoCoinWhenOneBreakOvertakesAnother) {
    GearStage game;
    const auto& from = game.Find<Engine::RectTransform>("InventoryButton");
    ChestMaster::Instance()->BreakItem(game.Piece(ItemType::Head, 1, 0, 50), from);
    // Stops as soon as the first break has paid anything, so the second begins while the first may
    // still be paying. Starting it must leave the full 50 counted; its own 20 then make 70.
    ASSERT_TRUE(game.RunUntil([&] { return game.Coins() > 0; }, CoinFlightSeconds));
    ChestMaster::Instance()->BreakItem(game.Piece(ItemType::Head, 1, 0, 20), from);
    EXPECT_EQ(game.Coins(), 50);
    game.Run(CoinFlightSeconds);
    EXPECT_EQ(game.Coins(), 70);
}

TEST(ChestLesson, LeadsAPennilessPlayerThroughAnUpgradeItsSkipAndFiveFreeChests) {
    GearStage game({.tutorial = BeforeChestLesson});
    game.VisitChestMaster();
    EXPECT_EQ(GearStage::TryFind("ChestButton"), nullptr) << "The chest waits for its turn in the lesson.";
    ASSERT_TRUE(game.Tap("UpgradeButton"));
    game.Step();
    EXPECT_EQ(GearStage::TryFind("ChestButton"), nullptr);
    ASSERT_TRUE(game.Tap("SkipButton"));
    EXPECT_EQ(game.DropChance().ProbabilityLevel(), 2);
    // No keys were given, so these chests open only because the lesson makes them free, one for
    // each cloth type.
    for (int chest = 0; chest < ClothTypeCount; ++chest) {
        EXPECT_FALSE(game.Tap("ChestMasterPanel/CloseButton"));
        game.OpenChest();
        ASSERT_TRUE(game.Tap("EquipButton"));
    }
    EXPECT_TRUE(Training::Instance()->IsTrainingComplete(TrainingType::ARMORY_UPGRADE));
    EXPECT_EQ(ChestMaster::ChestCost(), 1);
    EXPECT_TRUE(game.Tap("ChestMasterPanel/CloseButton"));
    EXPECT_EQ(game.log.Problems(), "");
}

TEST(ChestLesson, GoesOnToTheChestsWhenTheUpgradeEndedWhileTheGameWasClosed) {
    GearStage game({.tutorial = BeforeChestLesson});
    game.VisitChestMaster();
    ASSERT_TRUE(game.Tap("UpgradeButton"));
    // An hour outlasts the upgrade, so it finishes without the skip button, and the lesson must
    // move on to the chests by itself.
    game.Restart(std::chrono::hours(1));
    game.VisitChestMaster();
    game.OpenChest();
    EXPECT_TRUE(game.Tap("EquipButton"));
}

TEST(ChestLesson, GivesItsCoinsOnceAndWaitsForAPlayerWhoSpentThem) {
    GearStage game({.tutorial = BeforeChestLesson});
    game.VisitChestMaster();
    const int price = game.DropChance().Price();
    ASSERT_EQ(game.Coins(), price);
    game.Restart(); // In the middle of the lesson, and the coins go elsewhere.
    CurrenciesController::Instance()->SetAmount(CurrencyType::Coin, 0, true);

    game.VisitChestMaster();
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_EQ(GearStage::TryFind("ChestButton"), nullptr) << "no free chest while the lesson waits";
    ASSERT_TRUE(game.Tap("ChestMasterPanel/CloseButton")) << "a lesson that cannot be paid for holds nobody";
    CurrenciesController::Instance()->Add(CurrencyType::Coin, price);
    // Moves the hero away first, so that the next visit is a new arrival.
    game.PlaceHero(Engine::Zero);
    game.VisitChestMaster();
    ASSERT_TRUE(game.Tap("UpgradeButton"));
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_TRUE(Training::Instance()->IsTrainingComplete(TrainingType::DROP_CHANCE_BOOST));
}

} // namespace
} // namespace Skyhaul
