/*
 * Takes each of the vehicle indices 0 to 3 through one ride. The fixture unlocks and selects the
 * vehicle before the test body starts, so the body only has to mount it. The ride then checks
 * speed, lean, exhaust and the ban on fighting, and dismounting must bring back the bat, the
 * attacks and the hero's own position.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "game/PracticeRange.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "gameplay/character/CharacterMovement.h"
#include "gameplay/vehicles/CharacterTransport.h"
#include "progression/vendors/Garage.h"

#include <gmock/gmock.h>

namespace {

using namespace Skyhaul;

class EachVehicle : public testing::TestWithParam<int>, public Testing::PracticeRange {
protected:
    using PracticeRange::Run;

    EachVehicle() {
        Garage::Instance()->SetUnlockTransport(GetParam(), true);
        Garage::Instance()->SetLastSelectedTransport(GetParam());
    }

    // Starting from the same spot each time makes the runs on foot and mounted comparable. The
    // steering is still on when this returns.
    float TopSpeed() {
        PlaceHero(Stand - Engine::Forward * 6.0f);
        Steer(Engine::Forward);
        Run(1.0f);
        return Engine::Length(Hero().Movement().Velocity());
    }
};

TEST_P(EachVehicle, CarriesTheUnarmedHeroFasterAndHandsHimBack) {
    const float onFoot = TopSpeed();
    Hero().GetOnTransport();
    EXPECT_GT(TopSpeed(), onFoot);
    EXPECT_EQ(Hero().Graphics().GetTransform().Parent()->Object().Name(), "DriverRoot");
    EXPECT_EQ(TryFind("Bat/Graphics"), nullptr);
    auto& exhaust = Find<Engine::ParticleSystem>("Exhaust/Fire");
    EXPECT_TRUE(exhaust.IsAlive());

    Steer(Engine::Right);
    Run(0.1f);
    EXPECT_LT(Hero().Graphics().GetTransform().Right().y, 0.0f) << "It leans into the turn.";

    // The same enemy stays unhurt while the hero rides and is hurt once he dismounts, so distance
    // cannot be the reason for the pause.
    LetGo();
    PlaceHero(Stand);
    const BaseEnemyBehaviour& enemy = Dummy(0.0f, 2.0f);
    EXPECT_FALSE(RunUntilHurt(enemy, 1.5f));
    EXPECT_FALSE(exhaust.IsAlive());

    Hero().GetOffTransport();
    EXPECT_TRUE(RunUntilHurt(enemy));
    EXPECT_NE(TryFind("Bat/Graphics"), nullptr);
    EXPECT_EQ(Hero().Graphics().GetTransform().Position(), HeroPosition());
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Vehicles, EachVehicle, testing::Range(0, 4));

} // namespace
