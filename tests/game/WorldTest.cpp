/*
 * Checks the layout of every world against the rules that the game and the other tests build on.
 * One suite loads each world twice: with its gates shut, to examine zones, triggers and money
 * packs, and with its gates paid for, to see that everything can be reached on foot from the
 * origin. The last test walks through all worlds in order, comparing the vendors' places and
 * counting the kinds of enemy met so far.
 */
#include "engine/navigation/NavMeshPath.h"
#include "game/ZoneStage.h"
#include "gameplay/enemies/bosses/MeleeBoss.h"
#include "gameplay/enemies/bosses/RangeBoss.h"
#include "gameplay/zones/ExitZone.h"
#include "gameplay/zones/HostageZone.h"
#include "gameplay/zones/MoneyPack.h"
#include "gameplay/zones/SafeZone.h"
#include "progression/vendors/points/InteractArmory.h"
#include "progression/vendors/points/InteractBase.h"
#include "progression/vendors/points/InteractChestMaster.h"
#include "progression/vendors/points/InteractGarage.h"
#include "progression/vendors/points/InteractMarket.h"
#include "progression/vendors/points/InteractPetShop.h"
#include "shell/levels/LevelController.h"
#include "shell/levels/LevelsDatabase.h"

#include <optional>
#include <set>
#include <typeinfo>

namespace Skyhaul {
namespace {

using Engine::Vec3;
using Testing::ZoneStage;

constexpr int WorldCount = 4; ///< As listed in the game's settings.
constexpr Vec3 BossGround{0, 0, 135};
constexpr Vec3 SaucerGround{0, 0, 160};

// A path can be found and still stop short of its goal, so its last corner must lie within 0.2 of
// the target. The corners are read only if the calculation succeeded.
bool CanWalk(const Vec3& from, const Vec3& to) {
    Engine::NavMeshPath path;
    return path.Calculate(from, to) && Engine::Distance(path.Corners().back(), to) < 0.2f;
}

// The point is raised by one Up before the test, so places on the ground are measured above the
// floor. Each axis is compared with the half size, edges included: with a centre at x = 5 and an
// extent of 2, x = 7 is inside and 7.1 is not.
bool Holds(const Engine::Collider& collider, const Vec3& point) {
    const Engine::Bounds& box = collider.WorldBounds();
    return glm::all(glm::lessThanEqual(glm::abs(point + Engine::Up - box.center), box.extents));
}

template <class T>
std::vector<T*> All(const Engine::Component& owner) {
    return owner.Object().GetComponentsInChildren<T>(true);
}

class EveryWorld : public testing::TestWithParam<int> {};

TEST_P(EveryWorld, FollowsTheAuthoringRules) {
    const ZoneStage game({.world = GetParam()});
    ASSERT_EQ(game.World().Zones().size(), 4U);
    std::set<std::string> names;
    for (int number = 0; number < 4; ++number) {
        const Zone& zone = game.Zone(number);
        SCOPED_TRACE(zone.ZoneName());
        // Inserting a name that is already in the set yields false, so two zones of one world may
        // not share a name.
        EXPECT_TRUE(names.insert(zone.ZoneName()).second);
        EXPECT_EQ(zone.BossZone(), number == game.BossZone);
        // Comparing two conditions checks both directions: the first gate asks for level 2, and no
        // other gate does.
        EXPECT_EQ(zone.Unlocker().LevelRequired() == 2, number == 0);
        EXPECT_EQ(zone.Hostage() != nullptr, !All<HostageZone>(zone).empty());
        EXPECT_TRUE(Holds(zone.ZoneCollider(), game.Before(number)));
        // No keys have been paid in this stage, so the ground behind each gate must be cut off
        // from the ground in front of it.
        EXPECT_FALSE(CanWalk(game.Before(number), game.Beyond(number)));
        for (const auto* enemy : All<BaseEnemyBehaviour>(zone))
            EXPECT_TRUE(Holds(zone.ZoneCollider(), game.PlaceOf(*enemy)));
    }
    for (auto* pack : All<MoneyPack>(game.World())) {
        pack->ActivatePack();
        EXPECT_EQ(pack->GetActiveChildCount(), MoneyPack::WadsPerPack) << game.PlaceOf(*pack).z;
    }
    EXPECT_GE(All<MoneyPack>(game.Zone(0)).size(), 3U);
    EXPECT_TRUE(game.Zone(1).Hostage());
    EXPECT_GE(std::ranges::count_if(game.World().Zones(), &Zone::Hostage), 2);
    EXPECT_TRUE(Holds(game.Zone(game.BossZone).ZoneCollider(), BossGround));
    for (const auto* collider : All<Engine::Collider>(game.World())) {
        if (!collider->IsTrigger()) continue;
        // The origin has to lie inside the safe zone's trigger and outside every other one, so a
        // hero standing there sets nothing else off.
        EXPECT_EQ(Holds(*collider, Engine::Zero), collider->GetComponent<SafeZone>() != nullptr)
            << collider->Object().Name();
        EXPECT_FALSE(Holds(*collider, SaucerGround)) << collider->Object().Name();
    }
    EXPECT_EQ(game.log.Problems(), "");
}

TEST_P(EveryWorld, HasEverythingWithinReachOnceItsGatesAreOpen) {
    Testing::GameSetup setup{.world = GetParam()};
    for (const std::string zone : {"Zone0", "Zone1", "Zone2", "Zone3"})
        setup.saved["UnlockerZone." + zone] = R"({"currentKeysPaid": 99})";
    const ZoneStage game(setup);

    std::vector<Vec3> places{BossGround, SaucerGround, game.PlaceOf(game.World().Exit())};
    for (const auto* enemy : All<BaseEnemyBehaviour>(game.World())) places.push_back(game.PlaceOf(*enemy));
    for (const auto* pack : All<MoneyPack>(game.World())) places.push_back(game.PlaceOf(*pack));
    for (const auto* point : All<InteractBase>(game.World())) places.push_back(game.PlaceOf(*point));
    for (const Vec3& place : places) EXPECT_TRUE(CanWalk(Engine::Zero, place)) << place.x << ", " << place.z;
}

INSTANTIATE_TEST_SUITE_P(Worlds, EveryWorld, testing::Range(0, WorldCount));

std::vector<Vec3> VendorPlaces(const ZoneManager& world) {
    return {ZoneStage::PlaceOf(world.GetMarketInteract()), ZoneStage::PlaceOf(world.GetArmoryInteract()),
            ZoneStage::PlaceOf(world.GetChestMasterInteract()), ZoneStage::PlaceOf(world.GetPetShopInteract()),
            ZoneStage::PlaceOf(world.GetGarageInteract())};
}

TEST(Worlds, ShareOneHomeIslandAndBringInOneNewKindOfEnemyAtATime) {
    std::optional<std::vector<Vec3>> vendors;
    std::set<std::string> kinds;
    for (int world = 0; world < WorldCount; ++world) {
        const ZoneStage game({.world = world});
        EXPECT_EQ(LevelController::LevelsDatabase().GetWorldsAmount(), WorldCount);
        // The first world sets the pattern, and the others must match its positions exactly,
        // without a tolerance.
        if (!vendors) vendors = VendorPlaces(game.World());
        EXPECT_EQ(VendorPlaces(game.World()), *vendors) << "world " << world;
        for (const auto& zone : game.World().Zones()) {
            const std::size_t known = kinds.size();
            // typeid of the dereferenced enemy names its actual class, not the base. The set is
            // kept across zones and worlds, so a zone that follows three known kinds may bring the
            // total to four but not to five.
            for (const auto* enemy : All<BaseEnemyBehaviour>(*zone)) kinds.insert(typeid(*enemy).name());
            EXPECT_LE(kinds.size(), known + 1) << "world " << world << ", " << zone->ZoneName();
        }
    }
    EXPECT_TRUE(kinds.contains(typeid(MeleeBoss).name()) && kinds.contains(typeid(RangeBoss).name()));
}

} // namespace
} // namespace Skyhaul
