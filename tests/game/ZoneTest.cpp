/*
 * Plays zones, their money packs and the wads that fly to the hero inside a running game.
 * ZoneStage brings up a world; the tests clear a zone, move the hero and compare packs, carried
 * money and the countdown label. Two numbers of Carried() are set against each other:
 * CurrentCount() includes wads still in the air, GetCurrentTowerSlotIndex() those that have
 * landed. The slot positions are checked without a game.
 */
#include "engine/scene/Scene.h"
#include "game/ZoneStage.h"
#include "gameplay/zones/MoneyPack.h"
#include "gameplay/zones/MoneySlotPositionGenerator.h"
#include "gameplay/zones/WadOfMoneyMover.h"

#include <algorithm>

namespace Skyhaul {
namespace {

using Engine::Vec3;
using Testing::ZoneStage;
using Status = MoneyPack::MoneyPackStatus;

std::ptrdiff_t WadsOutOfThePool() {
    return std::ranges::count_if(Engine::Scene::Current().Objects(), [](const auto& object) {
        return object->IsActive() && object->template GetComponent<WadOfMoneyMover>();
    });
}

TEST(Zones, GoThroughTheirWholeCycle) {
    ZoneStage game;
    Zone& zone = game.Zone(0);
    const std::size_t guards = zone.GetAllAliveEnemies().size();
    ASSERT_TRUE(game.WalkTo(game.PlaceOf(*zone.GetAllAliveEnemies().front()), 2.0f));
    EXPECT_TRUE(zone.IsPlayerInZone());
    EXPECT_EQ(zone.CalculateTotalMoneyInZone(), 0);
    EXPECT_EQ(game.TextOf(zone, "Countdown/Label"), "");

    game.Clear(0);
    EXPECT_TRUE(game.TryFind("Zone0/Countdown/Label"));
    // These pointers are used again after the reset, which relies on the zone reusing its packs
    // instead of making new ones.
    const std::vector<MoneyPack*> packs = zone.GetAllUnlockMoneyPacks();
    const int money = zone.CalculateTotalMoneyInZone();

    // Only part of the pack fits, yet it counts as collected.
    game.Carried().SetAvailableSlots(10);
    ASSERT_TRUE(game.WalkTo(game.PlaceOf(*packs[1])));
    game.Run(1.5f);
    EXPECT_EQ(game.Carried().CurrentCount(), 10);
    EXPECT_EQ(game.Carried().GetCurrentTowerSlotIndex(), 10);
    EXPECT_EQ(zone.CalculateTotalMoneyInZone(), money - MoneyPack::WadsPerPack);

    ASSERT_TRUE(game.WalkTo(game.PlaceOf(*packs[0])));
    EXPECT_EQ(packs[0]->Status(), Status::Unlocked) << "a full hero leaves it lying";

    game.Hero().TeleportToHome();
    game.AwaitReset(0);
    EXPECT_FALSE(zone.IsPlayerInZone());
    EXPECT_EQ(zone.GetAllAliveEnemies().size(), guards);
    EXPECT_EQ(packs[0]->Status(), Status::Unlocked);
    EXPECT_EQ(packs[1]->Status(), Status::Locked);
    EXPECT_EQ(game.TextOf(zone, "Countdown/Label"), "");

    game.Clear(0);
    // The pack left over from the first round counts once, beside those that unlocked anew, so the
    // sum is the same as before.
    EXPECT_EQ(zone.CalculateTotalMoneyInZone(), money);
    EXPECT_EQ(game.log.Problems(), "");
}

TEST(Zones, NoticeAHeroWhoIsTeleportedOrDiesButNotOneWhoIsOnlyDisabled) {
    ZoneStage game;
    Zone& zone = game.Zone(game.BossZone);
    std::string heard;
    zone.OnPlayerEnterZone.Add(&zone, [&] { heard += "in "; });
    zone.OnPlayerExitZone.Add(&zone, [&] { heard += "out "; });

    for (const auto act :
         {&CharacterBehaviour::TeleportToBoss, &CharacterBehaviour::Disable, &CharacterBehaviour::TeleportToHome,
          &CharacterBehaviour::TeleportToBoss, &CharacterBehaviour::KillSelf}) {
        (game.Hero().*act)();
        game.Step(3);
    }
    // Disable has added nothing, and the death is not yet heard three frames after KillSelf. Its
    // "out" has to follow within the next five seconds.
    EXPECT_EQ(heard, "in out in ");
    ASSERT_TRUE(game.RunUntil([&] { return !zone.IsPlayerInZone(); }, 5.0f));
    EXPECT_EQ(heard, "in out in out ");
}

TEST(Zones, RiseInLevelWithTheWorldUpToTheLast) {
    // The level of zone 1 goes up by four a world: 1 in world 0, 2 * 4 + 1 = 9 in world 2. World 9
    // would give 37, so the 13 shows the upper bound.
    for (const auto& [world, level] : {std::pair{0, 1}, {2, 9}, {9, 13}}) {
        const ZoneStage game({.world = world});
        EXPECT_EQ(game.Zone(1).Level(), level);
        EXPECT_EQ(game.World().FindZoneByName("Zone1"), &game.Zone(1));
        EXPECT_FALSE(game.World().FindZoneByNumber(-1) || game.World().FindZoneByNumber(4));
    }
}

class FlyingWads : public testing::Test {
protected:
    void SetUp() override {
        game.Clear(0);
        game.PlaceHero(game.PlaceOf(*game.Zone(0).GetAllUnlockMoneyPacks().front()));
        // PlaceHero has run just two frames, so wads are taken but still flying. Had they all
        // landed, the tests below would prove nothing; a failure here keeps the test body from
        // running.
        ASSERT_GT(game.Carried().CurrentCount(), game.Carried().GetCurrentTowerSlotIndex());
    }

    ZoneStage game;
};

TEST_F(FlyingWads, LandOnAHeroWhoNeverSlowsDown) {
    // Back and forth at 9 m/s, as on a vehicle.
    for (int frame = 0; frame < 90; ++frame) {
        // Five frames out and five back, 0.15 m each: the hero is never still, strays at most 0.75
        // m and ends where he began.
        game.Hero().GetTransform().Translate(Engine::Right * (frame % 10 < 5 ? 0.15f : -0.15f));
        game.Step();
    }
    EXPECT_EQ(game.Carried().GetCurrentTowerSlotIndex(), game.Carried().CurrentCount());
}

TEST_F(FlyingWads, LandAtOnceOnAHeroWhoIsTeleported) {
    game.Hero().TeleportToHome();
    game.Step(2);
    EXPECT_EQ(game.Carried().GetCurrentTowerSlotIndex(), game.Carried().CurrentCount());
}

TEST_F(FlyingWads, GoBackToTheirPoolWhenTheCarriedMoneyIsReset) {
    game.Carried().ResetMoneySlots();
    game.Run(2.0f);
    EXPECT_EQ(game.Carried().GetCurrentTowerSlotIndex(), 0);
    EXPECT_EQ(WadsOutOfThePool(), 0);
}

TEST(MoneySlots, CrossInLayersAndSplitIntoTowers) {
    const auto slots = MoneySlotPositionGenerator::GenerateSlotPositions(
        50, 6, 3, 2, MoneySlotPositionGenerator::blockSize, 0, 0, 0, {10, 0, 0}, 24);
    ASSERT_EQ(slots.size(), 50U);
    // Six slots make a layer of three by two, and 24 slots, or four layers, a tower. Slot 6 opens
    // the second layer, 0.15 higher and turned: spaced 0.4 by 0.26 instead of 0.26 by 0.4. Slots
    // 24 and 48 open new towers, each 1.28 further along x, so slot 49 stands at 9.74 + 2 * 1.28 +
    // 0.26 = 12.56.
    const std::pair<int, Vec3> expected[] = {{0, {9.74f, 0, -0.2f}},    {5, {10.26f, 0, 0.2f}},
                                             {6, {9.8f, 0.15f, 0.26f}}, {11, {10.2f, 0.15f, -0.26f}},
                                             {24, {11.02f, 0, -0.2f}},  {49, {12.56f, 0, -0.2f}}};
    for (const auto& [index, position] : expected)
        EXPECT_LT(Engine::Distance(slots[index].Position, position), 1e-4f) << index;

    // A tower that ends within a layer: the next one begins with the next slot.
    const auto split = MoneySlotPositionGenerator::GenerateSlotPositions(
        26, 6, 3, 2, MoneySlotPositionGenerator::blockSize, 0, 0, 0, {10, 0, 0}, 20);
    ASSERT_EQ(split.size(), 26U);
    // Slot 19 is the second of the fourth layer, three layers up: 3 * 0.15 = 0.45. That layer
    // stays at two slots, and slot 20 starts the next tower on the ground.
    EXPECT_LT(Engine::Distance(split[19].Position, {9.8f, 0.45f, 0.0f}), 1e-4f);
    EXPECT_LT(Engine::Distance(split[20].Position, {11.02f, 0, -0.2f}), 1e-4f);
}

} // namespace
} // namespace Skyhaul
