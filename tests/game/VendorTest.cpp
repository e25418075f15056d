/*
 * Plays through the vendors' panels and checks the rules behind them: purchases, exchange, saved
 * levels and the lessons that lead a new player through them. A test usually builds a stage with
 * chosen coins, save data or tutorial progress, visits a vendor, taps its buttons, and then
 * compares the vendor singletons with what the panel shows. The singletons and the hero belong to
 * the running game, so a stage has to exist before they are used.
 */
#include "Shopping.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Template.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/CharacterInteraction.h"
#include "gameplay/pets/CharacterPetBase.h"
#include "monetisation/boosts/TemporaryItemHandlers.h"
#include "monetisation/boosts/TemporaryItemManager.h"
#include "progression/panels/EntryPicker.h"
#include "progression/tutorial/Training.h"
#include "progression/vendors/Armory.h"
#include "progression/vendors/Garage.h"
#include "progression/vendors/Market.h"
#include "progression/vendors/PetShop.h"
#include "progression/vendors/points/VendorPoint.h"

#include <fmt/core.h>

namespace Testing {
namespace {

using namespace Skyhaul;
using testing::IsEmpty;

MoneyInventory& Carried() {
    return GameStage::Hero().Interaction().MoneyInventory();
}

TEST(Stalls, HoldTheHeroAndEveryTouchButTheSettingsUntilThePanelCloses) {
    GameStage game({.screenSize = {720, 960}}); // Wide enough to show the HUD's buttons beside the panel.
    for (const std::string vendor : {"Market", "Armory", "Garage", "PetShop"}) {
        SCOPED_TRACE(vendor);
        // Each round begins mounted, so that the visit itself can be seen to take the hero off his
        // vehicle.
        game.Tap("SummonButton");
        ASSERT_TRUE(game.Hero().IsOnTransport());
        Visit(game, vendor);
        EXPECT_FALSE(game.Hero().IsOnTransport());

        // The finger is pressed, held for a step and pulled 130 pixels to the right, a gesture
        // that must not move the hero while a panel is open. The tolerance of 0.01 allows for tiny
        // shifts only.
        const Engine::Vec3 parked = game.HeroPosition();
        game.Press({270.0f, 640.0f});
        game.Step();
        game.Drag({400.0f, 640.0f});
        game.Run(0.3f);
        game.Release({400.0f, 640.0f});
        EXPECT_LT(Engine::Distance(game.HeroPosition(), parked), 0.01f);
        EXPECT_FALSE(CanTap("SummonButton"));
        EXPECT_TRUE(CanTap("SettingsButton"));

        ASSERT_TRUE(game.Tap(vendor + "Panel/CloseButton"));
        game.Run(2.0f);
        EXPECT_FALSE(game.TryFind(vendor + "Panel")) << "it opened again under the parked hero";
        // Walking back to the origin proves that control has returned, and it takes the hero off
        // this stall before the next vendor is tried.
        EXPECT_TRUE(game.WalkTo(Engine::Zero));
    }
    EXPECT_THAT(game.log.Problems(), IsEmpty());
}

TEST(Stalls, ShowNoPadWhereTheBalanceModeHasNoUseForThem) {
    for (const bool secondVersion : {false, true}) {
        GameStage game({.secondVersion = secondVersion});
        const std::string open = secondVersion ? "ChestMasterPoint" : "ArmoryPoint";
        const std::string closed = secondVersion ? "ArmoryPoint" : "ChestMasterPoint";
        // Interaction is switched on by hand and the hero waits on the point for two seconds, so
        // the missing pad comes from the balance mode and not from a point that was merely
        // inactive.
        game.Find<VendorPoint>(closed).SetInteractionActive(true);
        game.PlaceHero(game.Find(closed).GetTransform().Position());
        game.Run(2.0f);

        EXPECT_TRUE(game.Hero().IsActive());
        EXPECT_FALSE(game.TryFind(closed + "/Pad"));
        EXPECT_TRUE(game.TryFind(open + "/Pad"));
    }
}

TEST(Vendors, RefuseTwoEntriesUnderOneSaveKey) {
    struct Database {
        std::string file;
        std::string list;
        std::string entry;
    };
    for (const Database& database : {Database{"tuning/pets/database", "pets", "tuning/pets/pet_pup"},
                                     {"tuning/vehicles/database", "transports", "tuning/vehicles/vehicle_board"}}) {
        // The doubled braces are literal ones to fmt. For the pets this gives {"pets":
        // ["tuning/pets/pet_pup", "tuning/pets/pet_pup"]}, one entry listed twice and so two with
        // the same save key.
        const std::string twice = fmt::format(R"({{"{0}": ["{1}", "{1}"]}})", database.list, database.entry);
        // The stage is built inside the callable because the matcher has to call it to catch the
        // error that comes out of loading the database.
        const auto start = [&] {
            GameStage game({.prepare = [&] { Engine::ContentFiles::Provide(database.file + ".json", twice); }});
        };
        EXPECT_THAT(start, testing::ThrowsMessage<Engine::ContentError>(testing::HasSubstr("save keys")))
            << database.file;
    }
}

TEST(Armory, MakesTheHeroStrongerAndRestoresThatFromTheSave) {
    GameStage game;
    const int power = game.Hero().Stats().Power();
    float health = game.Hero().MaxHealth();
    for (const auto type : {ProtectionType::Headdress, ProtectionType::Torso, ProtectionType::Boots}) {
        ASSERT_TRUE(Armory::Instance()->BuyProtectionUpgrade(type, true));
        EXPECT_GT(game.Hero().MaxHealth(), health);
        // Moving the baseline up after each purchase makes every piece add health of its own. The
        // last value is also the one that the restart must reproduce exactly.
        health = game.Hero().MaxHealth();
    }
    ASSERT_TRUE(Armory::Instance()->BuyWeaponUpgrade(true));

    game.Restart();
    EXPECT_GT(game.Hero().Stats().Power(), power);
    EXPECT_EQ(game.Hero().MaxHealth(), health);
}

TEST(Market, PaysWhatItShows) {
    GameStage game;
    Carried().IncrementMoneySlots(15);
    Visit(game, "Market");
    EXPECT_EQ(TextOf("MarketPanel/Wads/Label"), "15");
    EXPECT_EQ(TextOf("MarketPanel/Coins/Label"), "21");

    // The payout is held against the label: 15 wads were shown as 21 coins, so the wallet must
    // hold 21 and the hero no wads. With nothing left to sell, the button stops taking taps.
    ASSERT_TRUE(game.Tap("ExchangeButton"));
    EXPECT_EQ(game.Coins(), 21);
    EXPECT_EQ(Carried().CurrentMoneySlots(), 0);
    EXPECT_FALSE(CanTap("ExchangeButton"));
}

TEST(Vendors, TakeOnlySoundValuesFromADamagedSave) {
    // All three selections must end at entry 3. -1 and 99 are no entries at all, while 1 is a
    // possible index for which this save records no unlock.
    for (const std::string selection : {"-1", "1", "99"}) {
        SCOPED_TRACE(selection);
        GameStage game({.saved = {{"Armory.Data.Levels", R"({"weaponLevel": 999, "torsoLevel": -2})"},
                                  {"Market.Capacity.Lvl", "999"},
                                  {"Garage.Last.Selected.Transport", selection},
                                  {"vehicle_saucer", R"({"unlock": true, "speedLevel": -4})"},
                                  {"PetShop.Last.Selected.Pet", selection},
                                  {"pet_dragon", R"({"unlock": true, "attackSpeedLevel": -1, "damageLevel": 999})"}}});

        // Levels are pulled to the nearest end of their range: 999 becomes the number of upgrades
        // and -2 becomes 0.
        EXPECT_EQ(Armory::Instance()->CurrentWeaponLevel(), Armory::Instance()->WeaponUpgrades().Count());
        EXPECT_EQ(Armory::Instance()->CurrentTorsoLevel(), 0);
        EXPECT_EQ(Carried().AvailableMoneySlots(), Market::Instance()->GetMaxUpgradeSlots());
        EXPECT_EQ(Garage::Instance()->LastSelectedTransport(), 3);
        EXPECT_EQ(Garage::Instance()->GetCurrentTransport().UpgradeLevel(), 0);
        EXPECT_EQ(PetShop::Instance()->LastSelectedPet(), 3);
        Pet& pet = PetShop::Instance()->GetCurrentPet();
        EXPECT_EQ(pet.AttackSpeedUpgradeLevel(), 0);
        EXPECT_EQ(pet.DamageUpgradeLevel(), pet.DamageUpgrades().Count());
    }
}

TEST(PetShop, LeavesTheBoostPetAtTheHerosSideUntilItsTimeIsUpAndThenBringsTheNewOne) {
    GameStage game;
    // The summoned pet is looked up afresh at each call, since the pet at the hero's side is
    // replaced during the test.
    const auto companion = [] { return GameStage::Hero().SummonedPet()->Object().Name(); };
    TemporaryItemManager::Instance()->PetHandler().GiveReward();
    game.Step();
    const std::string boost = companion();

    // The coins for entry 0 are added before the visit so that the selection can go through. The
    // choice is recorded at once, but the boost pet must stay for now.
    PetShop::AddCoins(PetShop::Instance()->Entry(0).Price());
    Visit(game, "PetShop");
    ASSERT_TRUE(game.Tap(game.Find<EntryPicker>("Picker").EntryButton(0).Object()));
    ASSERT_TRUE(game.Tap("SelectButton"));
    EXPECT_EQ(PetShop::Instance()->LastSelectedPet(), 0);
    EXPECT_EQ(companion(), boost);

    ASSERT_TRUE(game.Tap("PetShopPanel/CloseButton"));
    // The run has to outlast the boost. Only afterwards may the companion carry the name of the
    // prefab chosen in the shop.
    game.Run(91.0f);
    EXPECT_EQ(companion(), PetShop::Instance()->Entry(0).PrefabPet()->Name());
    EXPECT_THAT(game.log.Problems(), IsEmpty());
}

TEST(VendorLessons, AreAllPaidForByTheFirstHaul) {
    constexpr int FirstHaul = 72;
    constexpr int DropChancePrice = 70;
    GameStage game;
    // What remains of the first haul once its coins have paid for the first capacity upgrade and
    // for pet 0. The later lessons' prices are held against this remainder, so raising any of
    // these prices can break the test.
    const int left = Market::CoinsFor(FirstHaul) - Market::Instance()->MoneyCapacityUpgrades().GetUpgradePrice(0) -
                     PetShop::Instance()->Entry(0).Price();

    // The haul must also fit into the slots a new hero has, or he could not bring it to the market
    // in one go.
    EXPECT_GE(Carried().AvailableMoneySlots(), FirstHaul);
    EXPECT_GE(left, Armory::Instance()->WeaponUpgrades().GetUpgradePrice(0));
    EXPECT_GE(left, DropChancePrice);
}

TEST(Market, HoldsCapacityBackFromANewPlayerUntilAnExchangePaysForIt) {
    // The thousand coins are there from the start, so the closed button cannot be blamed on an
    // empty wallet. One carried wad is enough to make the exchange possible.
    GameStage game({.coins = 1000, .tutorial = TutorialBefore(TrainingType::RESCUE_HOSTAGE)});
    Carried().IncrementMoneySlots(1);
    Visit(game, "Market");
    EXPECT_FALSE(CanTap("CapacityRow/BuyButton"));

    const int slots = Carried().AvailableMoneySlots();
    ASSERT_TRUE(game.Tap("ExchangeButton"));
    ASSERT_TRUE(game.Tap("CapacityRow/BuyButton"));
    EXPECT_GT(Carried().AvailableMoneySlots(), slots);
}

TEST(VendorLessons, EndEvenWhenThePurchaseIsRefused) {
    GameStage game({.tutorial = TutorialBefore(TrainingType::ARMORY_UPGRADE)});
    Visit(game, "Armory");
    // During the lesson the panel cannot be closed and no advert is offered, which leaves the buy
    // button as the way forward.
    EXPECT_FALSE(CanTap("ArmoryPanel/CloseButton"));
    EXPECT_FALSE(game.TryFind("WeaponRow/AdvertButton"));

    // The stage was given no coins, so this tap is refused: the trader answers "No" and the weapon
    // stays at level 0. The lesson must still count as complete, or the hero would be stuck behind
    // a panel that does not close.
    ASSERT_TRUE(game.Tap("WeaponRow/BuyButton"));
    EXPECT_TRUE(TraderShows(game, "Armory", "No"));
    EXPECT_EQ(Armory::Instance()->CurrentWeaponLevel(), 0);
    EXPECT_TRUE(Training::Instance()->IsTrainingComplete(TrainingType::ARMORY_UPGRADE));
    EXPECT_FALSE(CanTap("WeaponRow/BuyButton"));
    EXPECT_TRUE(game.Tap("ArmoryPanel/CloseButton"));
}

} // namespace
} // namespace Testing
