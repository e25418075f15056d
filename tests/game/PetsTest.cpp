/*
 * Takes each pet in turn onto the practice range and checks how it follows, fights and keeps its
 * distance. The fixture unlocks and selects the pet named by the test parameter, after the range
 * has sent away the one the hero came with. One test goes through following, attacking and
 * returning in order, the other samples the pet's place in every frame while the hero moves about.
 */
#include "game/PracticeRange.h"
#include "gameplay/pets/CharacterPetBase.h"
#include "progression/vendors/PetShop.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

namespace {

using namespace Skyhaul;
using State = CharacterPetBase::PetState;
using Engine::Vec3;

class EachPet : public testing::TestWithParam<int>, public Testing::PracticeRange {
protected:
    using PracticeRange::Run;

    EachPet() {
        PetShop::Instance()->SetUnlockPet(GetParam(), true);
        PetShop::Instance()->SetLastSelectedPet(GetParam(), true);
    }

    static CharacterPetBase& Companion() { return *Hero().SummonedPet(); }
    static float Gap() { return Engine::Distance(Companion().GetTransform().Position(), HeroPosition()); }
};

TEST_P(EachPet, FollowsFightsAndReturns) {
    // Starting behind the stand makes the pet cover ground to keep up.
    PlaceHero(Stand - Engine::Forward * 5.0f);
    ASSERT_TRUE(WalkTo(Stand));
    Run(1.5f);
    EXPECT_LT(Gap(), 3.0f);

    BaseEnemyBehaviour& enemy = Dummy(0.8f, 3.6f); // Beyond the reach of the hero's bat.
    const Pet& record = PetShop::Instance()->GetCurrentPet();
    ASSERT_TRUE(RunUntilHurt(enemy, 5.0f));
    // The run stops at the first loss of health, so the wounds are those of a single hit.
    EXPECT_EQ(Wounds(enemy), record.GetDamage());
    // Nothing for 0.8 of the interval and then a hit within another 0.5 places the second blow
    // between 0.8 and 1.3 intervals after the first.
    EXPECT_FALSE(RunUntilHurt(enemy, record.GetAttackSpeed() * 0.8f));
    EXPECT_TRUE(RunUntilHurt(enemy, record.GetAttackSpeed() * 0.5f));

    PlaceHero(Companion().GetTransform().Position() - Engine::Forward * 10.0f);
    EXPECT_EQ(Companion().CurrentState(), State::ReturnToPlayer);
    EXPECT_TRUE(RunUntil([] { return Gap() < 3.0f; }, 2.0f));
    Run(1.0f);

    PlaceHero({0.0f, 0.0f, 17.0f});
    // A tenth of a second is too short to walk the distance, unlike the two seconds allowed above.
    EXPECT_TRUE(RunUntil([] { return Gap() < 1.5f; }, 0.1f)) << "Left far behind, it is put beside the hero.";
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_P(EachPet, NeverStandsInsideOrInFrontOfTheHero) {
    float closest = std::numeric_limits<float>::max();
    int framesInFront = 0;
    const auto watch = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            const Vec3 offset = Engine::Flat(Companion().GetTransform().Position() - HeroPosition());
            closest = std::min(closest, Engine::Length(offset));
            // The comparison adds 1 or 0; a negative z offset puts the pet on the camera's side of
            // the hero.
            framesInFront += offset.z < 0.0f && offset.z > -1.5f && std::abs(offset.x) < 0.6f; // Over his body.
        }
    };
    Run(1.5f);
    for (int pass = 0; pass < 4; ++pass) { // Straight at it as it waits, and on through where it stood.
        Steer(Engine::Normalized(Engine::Flat(Companion().GetTransform().Position() - HeroPosition())));
        watch(40);
        LetGo();
        watch(60);
    }
    Steer(Engine::Forward); // Up the screen, with the pet at his heels.
    watch(120);
    LetGo();
    PlaceHero(HeroPosition() + Engine::Forward * 17.0f); // Left behind, it is put beside him.
    watch(60);
    Dummy(0.0f, 20.0f); // And it runs to a fight ahead of him.
    watch(120);
    EXPECT_GT(closest, 0.85f) << "their bodies, 0.5 and 0.35 m across, overlap";
    // Six frames out of the 700 watched: four passes of 100, then 120, 60 and 120.
    EXPECT_LE(framesInFront, 6) << "it stands between him and the camera";
}

// Range leaves out its upper end, so the parameters are 0 to 4.
INSTANTIATE_TEST_SUITE_P(Pets, EachPet, testing::Range(0, 5));

} // namespace
