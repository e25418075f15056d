#include "engine/navigation/NavMeshPath.h"
#include "game/ZoneStage.h"
#include "gameplay/zones/ExitZone.h"
#include "gameplay/zones/HostageZone.h"
#include "gameplay/zones/MoneyPack.h"
#include "gameplay/zones/SafeZone.h"
#include "progression/vendors/points/InteractBase.h"

#include <set>

namespace Skyhaul {
namespace {

using Engine::Vec3;
using Testing::ZoneStage;

constexpr Vec3 BossGround{0, 0, 135};
constexpr Vec3 SaucerGround{0, 0, 160};

bool CanWalk(const Vec3& from, const Vec3& to) {
    Engine::NavMeshPath path;
    return path.Calculate(from, to) && Engine::Distance(path.Corners().back(), to) < 0.2f;
}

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
        EXPECT_TRUE(names.insert(zone.ZoneName()).second);
        EXPECT_EQ(zone.BossZone(), number == game.BossZone);
        EXPECT_EQ(zone.Unlocker().LevelRequired() == 2, number == 0);
        EXPECT_EQ(zone.Hostage() != nullptr, !All<HostageZone>(zone).empty());
        EXPECT_TRUE(Holds(zone.ZoneCollider(), game.Before(number)));
        EXPECT_FALSE(CanWalk(game.Before(number), game.Beyond(number)));
        for (const auto* enemy : All<BaseEnemyBehaviour>(zone))
            EXPECT_TRUE(Holds(zone.ZoneCollider(), game.PlaceOf(*enemy)));
    }
    EXPECT_GE(All<MoneyPack>(game.Zone(0)).size(), 3U);
    EXPECT_TRUE(game.Zone(1).Hostage());
    EXPECT_GE(All<HostageZone>(game.World()).size(), 2U);
    EXPECT_TRUE(Holds(game.Zone(game.BossZone).ZoneCollider(), BossGround));
    for (const auto* collider : All<Engine::Collider>(game.World())) {
        if (!collider->IsTrigger()) continue;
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

INSTANTIATE_TEST_SUITE_P(Worlds, EveryWorld, testing::Range(0, 4));

} // namespace
} // namespace Skyhaul
