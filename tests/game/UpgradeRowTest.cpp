/*
 * Buys every upgrade row with coins, adverts and tickets, and checks the level, the purse and the
 * trader's answer. The fixture builds object paths from the Row it is given and reads prices and
 * levels off the texts on the screen, so no price is written down here and the panel must be open
 * before one is read. Shopping.h brings the hero to the vendor and watches the trader.
 */
#include "Shopping.h"
#include "engine/ui/Slider.h"
#include "progression/panels/UpgradeUI.h"
#include "shell/wallet/CurrenciesController.h"

#include <fmt/core.h>

namespace Testing {
namespace {

using namespace Skyhaul;
using testing::IsEmpty;

struct Row {
    std::string vendor;
    // Serves as the object's path and as the test's name, so it must be unique and hold only
    // characters that GoogleTest allows in names.
    std::string name;
    std::string placement;
};

/// Every row of the four vendors is bought in the same ways.
class UpgradeRow : public testing::TestWithParam<Row> {
protected:
    void Open() {
        Visit(game, GetParam().vendor);
        // Not every vendor has tabs; where there are some, the rows lie behind this one.
        if (game.TryFind("UpgradesTab")) game.Tap("UpgradesTab");
    }

    // Visit first puts the hero away from the pad and then back on it, which brings the closed
    // panel up again.
    void Reopen() {
        game.Tap(Close());
        Open();
    }

    static std::string Part(const std::string& name) { return GetParam().name + "/" + name; }
    static std::string Close() { return GetParam().vendor + "Panel/CloseButton"; }
    // std::stoi stops at the slash, so "3/20" gives 3.
    static int Level() { return std::stoi(TextOf(Part("Level"))); }
    static int Price() { return std::stoi(TextOf(Part("BuyButton/Label"))); }
    float LitBlocks() { return game.Find<Engine::Slider>(Part("Bar")).Value() * BarBlocks; }
    /// By the figure beside the bar: a block lights once its fifth of the ladder is bought, so the bar is full only at
    /// the top.
    static int BlocksEarned() {
        const std::string figure = TextOf(Part("Level"));
        const std::size_t slash = figure.find('/');
        // Multiplying before the whole-number division rounds down to finished fifths: "7/20"
        // gives 35 / 20, one block, and "19/20" gives 95 / 20, still four.
        return std::stoi(figure.substr(0, slash)) * BarBlocks / std::stoi(figure.substr(slash + 1));
    }
    static void Give(CurrencyType type, int amount) { CurrenciesController::Instance()->Add(type, amount); }
    bool Answers(const char* state) { return TraderShows(game, GetParam().vendor, state); }

    static constexpr int BarBlocks = 5;
    GameStage game;
};

TEST_P(UpgradeRow, SellsForCoinsAdvertsAndTicketsAndRemembers) {
    Open();
    // One coin short, so the purchase must be refused; the single coin added below then makes the
    // sum exact, and the purse must end at 0.
    Give(CurrencyType::Coin, Price() - 1);
    Reopen();
    EXPECT_FALSE(game.Tap(Part("BuyButton")));

    Give(CurrencyType::Coin, 1);
    Reopen();
    // The advert is offered only while the coins do not suffice, so it shows up after the purchase
    // has emptied the purse.
    EXPECT_FALSE(game.TryFind(Part("AdvertButton")));
    ASSERT_TRUE(game.Tap(Part("BuyButton")));
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_TRUE(Answers("Purchase"));

    ASSERT_TRUE(game.Tap(Part("AdvertButton")));
    EXPECT_FALSE(game.Find<Engine::Button>(Close()).IsInteractable());
    game.Run(0.5f);
    // Closed after half a second, before its reward is earned, so the level must stay at 1.
    ASSERT_TRUE(game.Tap("HouseAdvert/Close"));
    EXPECT_TRUE(Answers("No"));
    EXPECT_EQ(Level(), 1);
    EXPECT_FALSE(CanTap(Part("BuyButton")));

    game.Run(3.0f);
    ASSERT_TRUE(game.Tap(Part("AdvertButton")));
    ASSERT_TRUE(game.WatchAdvert());
    EXPECT_TRUE(Answers("Purchase"));
    EXPECT_EQ(Level(), 2);
    EXPECT_THAT(game.Events("video_ads_watch"), testing::Contains(testing::HasSubstr(GetParam().placement)));

    // With a ticket in hand the same button raises the level at once and no advert is watched.
    Give(CurrencyType::Ticket, 1);
    ASSERT_TRUE(game.Tap(Part("AdvertButton")));
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(game.Tickets(), 0);
    EXPECT_EQ(game.Coins(), 0);

    game.Restart();
    Open();
    EXPECT_EQ(Level(), 3);
    EXPECT_THAT(game.log.Problems(), IsEmpty());
}

TEST_P(UpgradeRow, SellsEveryStepAndNothingBeyond) {
    Give(CurrencyType::Coin, 1'000'000);
    Open();
    // The loop ends at the first tap that is refused. The price of 0 checked below shows that it
    // was the top of the ladder that stopped it and not a lack of coins.
    for (int level = 1; game.Tap(Part("BuyButton")); ++level) {
        ASSERT_EQ(Level(), level);
        EXPECT_FLOAT_EQ(LitBlocks(), BlocksEarned()) << TextOf(Part("Level"));
    }
    EXPECT_EQ(TextOf(Part("Level")), fmt::format("{0}/{0}", Level()));
    EXPECT_EQ(Price(), 0);
    EXPECT_FALSE(game.TryFind(Part("AdvertButton")));

    // An advert that is watched all the same buys nothing, and the trader says so.
    Give(CurrencyType::Ticket, 1);
    // At the top the button is not there to be tapped, so its click is raised directly.
    game.Find<UpgradeUI>(GetParam().name).AdvertButton().OnClick.Raise();
    EXPECT_TRUE(Answers("No"));
    EXPECT_THAT(game.log.Problems(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Vendors, UpgradeRow,
                         testing::Values(Row{"Armory", "WeaponRow", "reward_armory_weapon"},
                                         Row{"Armory", "HeaddressRow", "reward_armory_headdress"},
                                         Row{"Armory", "TorsoRow", "reward_armory_torso"},
                                         Row{"Armory", "BootsRow", "reward_armory_boots"},
                                         Row{"Market", "CapacityRow", "reward_market_capacity"},
                                         Row{"Garage", "SpeedRow", "reward_garage_speed"},
                                         Row{"PetShop", "AttackSpeedRow", "reward_petshop_atkspd"},
                                         Row{"PetShop", "DamageRow", "reward_petshop_damage"}),
                         [](const auto& row) { return row.param.name; });

} // namespace
} // namespace Testing
