/*
 * Plays the same purchase scenarios against two shops, through the buttons a player would tap.
 * Each test starts its own GameStage, visits the shop, views an entry and checks the selection,
 * the coins and which buttons answer. The test parameter supplies the names that differ between
 * the shops. The vendor is looked up anew at each use, so a GameStage must be running first.
 */
#include "progression/panels/CataloguePanel.h"
#include "Shopping.h"
#include "progression/panels/EntryPicker.h"
#include "progression/tutorial/Training.h"
#include "progression/vendors/CatalogueEntry.h"
#include "progression/vendors/CatalogueVendor.h"
#include "shell/wallet/CurrenciesController.h"

namespace Testing {
namespace {

using namespace Skyhaul;

// Index of the entry that a fresh game already owns and has selected; selecting it again costs
// nothing.
constexpr int Premium = 3;

// With Garage, the name gives Vendors/Garage, GaragePanel/CloseButton and the test's suffix, so it
// must match the scene's objects and keep to characters that GoogleTest allows in test names.
struct Shop {
    std::string name;
    std::string row;
    TrainingType lesson;
};

/// The garage and the pet shop.
class Catalogue : public testing::TestWithParam<Shop> {
protected:
    static CatalogueVendor& Vendor() { return Stage::Find<CatalogueVendor>("Vendors/" + GetParam().name); }
    static std::string Close() { return GetParam().name + "Panel/CloseButton"; }

    static bool View(GameStage& game, int index) {
        return game.Tap(game.Find<EntryPicker>("Picker").EntryButton(index).Object());
    }
};

TEST_P(Catalogue, SellsAnEntryOnceAndKeepsTheSelection) {
    GameStage game;
    EXPECT_EQ(Vendor().Selection(), Premium);
    Vendor().AddCoins(Vendor().Entry(1).Price());
    Visit(game, GetParam().name);

    View(game, 1);
    EXPECT_FALSE(CanTap("UpgradesTab"));
    EXPECT_FALSE(game.TryFind("CoinButton"));
    ASSERT_TRUE(game.Tap("SelectButton"));
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_EQ(Vendor().Selection(), 1);
    EXPECT_EQ(TextOf("SelectButton/Label"), "已选择");
    EXPECT_FALSE(CanTap("SelectButton"));
    EXPECT_TRUE(CanTap("UpgradesTab"));

    game.Restart();
    EXPECT_EQ(Vendor().Selection(), 1) << "the premium entry is granted only once";
    Visit(game, GetParam().name);
    View(game, Premium);
    // Owned but not selected: with 0 coins left, the tap below can succeed only because nothing is
    // charged.
    EXPECT_EQ(TextOf("SelectButton/Label"), "选择");
    ASSERT_TRUE(game.Tap("SelectButton"));
    EXPECT_EQ(Vendor().Selection(), Premium);
    EXPECT_THAT(game.log.Problems(), testing::IsEmpty());
}

TEST_P(Catalogue, OffersCoinsForAnAdvertUntilTheEntryIsAffordable) {
    GameStage game;
    const int price = Vendor().Entry(2).Price();
    Vendor().AddCoins(price - 1);
    Visit(game, GetParam().name);
    View(game, 2);

    ASSERT_TRUE(game.Tap("CoinButton"));
    game.Run(0.5f);
    // Closing the advert early earns nothing, so the entry is still out of reach after the wait.
    ASSERT_TRUE(game.Tap("HouseAdvert/Close"));
    game.Run(3.0f);
    EXPECT_FALSE(CanTap("SelectButton"));
    EXPECT_FALSE(CanTap("UpgradesTab"));

    ASSERT_TRUE(game.Tap("CoinButton"));
    ASSERT_TRUE(game.WatchAdvert());
    EXPECT_EQ(game.Coins(), price - 1 + CataloguePanel::RewardCoinsAmount);
    EXPECT_TRUE(CanTap("SelectButton"));
    EXPECT_FALSE(game.TryFind("CoinButton"));
}

TEST_P(Catalogue, BuysOneStepOfTheViewedEntryHoweverOftenThePageWasShown) {
    GameStage game({.coins = 100'000});
    Visit(game, GetParam().name);
    const std::string row = GetParam().row;
    View(game, 0);
    game.Tap("SelectButton");

    View(game, Premium);
    // The upgrades page is shown twice before the one purchase. If each showing added another
    // response to the button, the level would read 2/ instead of 1/.
    for (const auto* tab : {"UpgradesTab", "PickerTab", "UpgradesTab"}) ASSERT_TRUE(game.Tap(tab));
    game.Tap(row + "/BuyButton");
    EXPECT_THAT(TextOf(row + "/Level"), testing::StartsWith("1/"));

    game.Tap("PickerTab");
    // Entry 0 has been the selected one since its purchase, so its level of 0 shows that the step
    // went to the viewed entry and not to the selection.
    View(game, 0);
    game.Tap("UpgradesTab");
    EXPECT_THAT(TextOf(row + "/Level"), testing::StartsWith("0/"));
}

TEST_P(Catalogue, LessonGivesAPennilessPlayerTheFirstEntry) {
    GameStage game({.tutorial = TutorialBefore(GetParam().lesson)});
    Visit(game, GetParam().name);
    EXPECT_FALSE(CanTap(Close()));
    EXPECT_FALSE(View(game, 1));
    EXPECT_TRUE(View(game, 0));

    ASSERT_TRUE(game.Tap("SelectButton"));
    EXPECT_EQ(Vendor().Selection(), 0);
    // The lesson hands out just the price of entry 0, so the purchase brings the purse back to 0.
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_TRUE(Training::Instance()->IsTrainingComplete(GetParam().lesson));
    EXPECT_TRUE(game.Tap(Close()));
}

TEST_P(Catalogue, LessonGivesItsCoinsOnceAndWaitsForAPlayerWhoSpentThem) {
    GameStage game({.tutorial = TutorialBefore(GetParam().lesson)});
    Visit(game, GetParam().name);
    const int price = Vendor().Entry(0).Price();
    ASSERT_EQ(game.Coins(), price);
    game.Restart(); // In the middle of the lesson, and the coins go elsewhere.
    // Takes away the coins that the lesson gave and the restart kept. The next visit must leave 0
    // instead of granting them anew.
    CurrenciesController::Instance()->Subtract(CurrencyType::Coin, price);

    Visit(game, GetParam().name);
    EXPECT_EQ(game.Coins(), 0);
    ASSERT_TRUE(game.Tap(Close())) << "a lesson that cannot be paid for holds nobody";
    Vendor().AddCoins(price);
    Visit(game, GetParam().name);
    EXPECT_FALSE(CanTap(Close()));
    ASSERT_TRUE(game.Tap("SelectButton"));
    EXPECT_EQ(Vendor().Selection(), 0);
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_TRUE(Training::Instance()->IsTrainingComplete(GetParam().lesson));
}

INSTANTIATE_TEST_SUITE_P(Vendors, Catalogue,
                         testing::Values(Shop{"Garage", "SpeedRow", TrainingType::VEHICLE_PURCHASE},
                                         Shop{"PetShop", "DamageRow", TrainingType::PETSHOP_PURCHASE}),
                         [](const auto& shop) { return shop.param.name; });

} // namespace
} // namespace Testing
