/*
 * Checks the hostage camp of one zone: what it sells, how a freed hostage fights and gathers while
 * the hero is away, and how its state survives restarts and resets. Tests set the camp up through
 * a saved JSON record and then let the zone run. The gathering tests compare totals before and
 * after, so that no money or key is lost or doubled on the way.
 */
#include "game/ZoneStage.h"
#include "gameplay/drops/Drop.h"
#include "gameplay/zones/HostageZone.h"
#include "gameplay/zones/MoneyPack.h"
#include "shell/startup/GameController.h"

#include <algorithm>

namespace Skyhaul {
namespace {

using Testing::ZoneStage;
using Status = HostageZone::HostageStatus;

constexpr int CampZone = 1;

// Looked up on every call, so it stays valid after a restart or a new level. The zone must have a
// hostage, as the pointer is not checked.
HostageZone& Camp() {
    return *ZoneStage::Zone(CampZone).Hostage();
}

Testing::GameSetup WithCamp(std::string record) {
    // The number in the key has to agree with CampZone, or the record would describe another zone.
    return {.saved = {{"HostageZone.Zone1", std::move(record)}}};
}

TEST(Camps, SellFreedomAndDamageAndRememberThem) {
    // Freedom costs two of the three keys. The first upgrade costs 50 and leaves 83, one coin
    // short of the second at 84.
    ZoneStage game({.coins = 133, .keys = 3});
    EXPECT_TRUE(Camp().BuyHelpHostage());
    EXPECT_FALSE(Camp().BuyHelpHostage()) << "one key is left";
    EXPECT_TRUE(Camp().BuyDamageUpgrade(false));
    EXPECT_FALSE(Camp().BuyDamageUpgrade(false)) << "the second costs 84";
    while (Camp().CurrentUpgradeLevel() < Camp().MaxUpgradeLevel()) ASSERT_TRUE(Camp().BuyDamageUpgrade(true));
    EXPECT_FALSE(Camp().BuyDamageUpgrade(true));

    game.Restart();
    EXPECT_EQ(game.Coins(), 83);
    EXPECT_EQ(Camp().Status(), Status::Rescued);
    EXPECT_EQ(Camp().CurrentUpgradeLevel(), Camp().MaxUpgradeLevel());
}

TEST(Camps, AFreedHostageShootsWhileTheHeroIsAway) {
    ZoneStage game(WithCamp(R"({"currentUpgradeLevel": 5, "status": 1})"));
    const std::size_t guards = game.Zone(CampZone).GetAllAliveEnemies().size();
    // Adding 2 on the left avoids subtracting from an unsigned size, which would wrap around with
    // fewer than two guards.
    EXPECT_TRUE(game.RunUntil([&] { return game.Zone(CampZone).GetAllAliveEnemies().size() + 2 <= guards; }, 30.0f));
}

TEST(Camps, GatherWhatTheZoneYieldsAndHandItOver) {
    ZoneStage game(WithCamp(R"({"status": 1})"));
    Zone& zone = game.Zone(CampZone);
    // Counted before anything is gathered. Later the wads in the camp and those still lying must
    // add up to this.
    const auto money =
        static_cast<int>(zone.Object().GetComponentsInChildren<MoneyPack>().size()) * MoneyPack::WadsPerPack;
    const Engine::Vec3 middle = Engine::Flat(zone.ZoneCollider().WorldBounds().center);
    Drop::DropItem({DropableItemType::Key, 1}, middle, Engine::Zero, DropFallingStyle::Key, 0.0f);
    game.Run(1.0f);
    game.Clear(CampZone);
    game.Run(10.0f);
    const int wads = Camp().StoredMoneyAmount();
    const int keys = game.Keys() + Camp().StoredKeyAmount();
    EXPECT_GT(wads, 10);
    EXPECT_EQ(wads + zone.CalculateTotalMoneyInZone(), money);
    EXPECT_GE(Camp().StoredKeyAmount(), 1);

    // Fewer slots than stored wads, so the hero's room sets the limit. He takes 10, the rest
    // stays, and the keys are handed over in full since they need no slot.
    game.Carried().SetAvailableSlots(10);
    game.PlaceHero(game.PlaceOf(Camp()) - Engine::Forward * 2.5f);
    ASSERT_TRUE(game.WalkTo(game.PlaceOf(Camp())));
    game.Run(0.9f);
    EXPECT_EQ(game.Carried().GetCurrentTowerSlotIndex(), 10);
    EXPECT_EQ(Camp().StoredMoneyAmount(), wads - 10);
    EXPECT_EQ(game.Keys(), keys);
}

TEST(Camps, HandOverTheKeysTheyHoldWhenTheWorldEnds) {
    ZoneStage game(WithCamp(R"({"status": 1})"));
    const Engine::Vec3 middle = Engine::Flat(game.Zone(CampZone).ZoneCollider().WorldBounds().center);
    for (int key = 0; key < 3; ++key) {
        Drop::DropItem({DropableItemType::Key, 1}, middle, Engine::Zero, DropFallingStyle::Key, 0.0f);
    }
    game.Run(1.0f);
    game.Clear(CampZone);
    game.Run(10.0f);
    const int held = Camp().StoredKeyAmount();
    ASSERT_GE(held, 3);
    const int keys = game.Keys();

    GameController::Instance()->LoadNextLevel();
    game.WaitForPlay();
    // The keys arrive when the world ends, although the hero never went to the camp. The restart
    // then shows that they were saved and are not paid out twice.
    EXPECT_EQ(game.Keys(), keys + held);
    game.Restart();
    EXPECT_EQ(game.Keys(), keys + held);
}

TEST(Camps, TakeAsManyPacksAsTheyGatheredEvenFromHalfEmptyGroups) {
    ZoneStage game;
    game.Clear(CampZone);
    Zone& zone = game.Zone(CampZone);
    // Breaks into one group first, so the removal has to cope with a group that is not full.
    zone.GetAllUnlockMoneyPacks().front()->CollectPackFromHostage();
    const std::size_t lying = zone.GetAllUnlockMoneyPacks().size();
    // One wad more than a pack holds rounds up to two packs.
    zone.RemoveSpecificAmountOfMoneyPacks(MoneyPack::WadsPerPack + 1);
    EXPECT_EQ(zone.GetAllUnlockMoneyPacks().size(), lying - 2);
}

TEST(Camps, GatherNothingUnderTheHerosEyes) {
    ZoneStage game(WithCamp(R"({"status": 1})"));
    // The hero's place is what matters: the camp is free and the zone cleared, yet nothing may be
    // gathered while he is near.
    game.PlaceHero(game.Beyond(0));
    game.Clear(CampZone);
    game.Run(1.0f);
    EXPECT_EQ(Camp().StoredMoneyAmount() + Camp().StoredKeyAmount(), 0);
}

TEST(Camps, ARobbedOneIsCaptiveAgainAfterTheReset) {
    ZoneStage game(WithCamp(R"({"status": 2})"));
    game.Clear(CampZone);
    // Clearing the zone alone does not change the robbed state; only the reset does.
    EXPECT_EQ(Camp().Status(), Status::Robbed);
    game.AwaitReset(CampZone);
    EXPECT_EQ(Camp().Status(), Status::Captive);
}

TEST(Camps, MakeSenseOfAStoredRecordOutOfRange) {
    // The level is cut to the highest one, while an unknown status falls back to captive instead
    // of the nearest valid value.
    const ZoneStage game(WithCamp(R"({"currentUpgradeLevel": 900, "status": 7})"));
    EXPECT_EQ(Camp().Status(), Status::Captive);
    EXPECT_EQ(Camp().CurrentUpgradeLevel(), Camp().MaxUpgradeLevel());
}

} // namespace
} // namespace Skyhaul
