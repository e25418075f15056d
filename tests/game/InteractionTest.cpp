/*
 * Checks the two things the hero does by standing on a spot: completing a timed interaction, and
 * collecting money wads from a pack. The fixture gives each test a fresh stage and places both
 * kinds of object at the same Spot, away from the origin that serves as the place to leave to.
 * Money is watched from two sides, the inventory's count and the wads visible on the hero's back,
 * because the count changes at once and the wads arrive later.
 */
#include "game_support/GameStage.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/CharacterInteraction.h"
#include "gameplay/character/HealthbarBehaviour.h"
#include "gameplay/character/IInteractable.h"
#include "gameplay/zones/MoneyPack.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Skyhaul {
namespace {

constexpr Engine::Vec3 Spot{0.0f, 0.0f, 4.0f};

struct CountingPoint final : Engine::Component, IInteractable {
    void OnInteractionComplete() override {
        ++completions;
        // Checked inside the callback because the hero must already be on foot when completion is
        // reported, not merely by the end of the run.
        EXPECT_FALSE(CharacterBehaviour::Instance()->IsOnTransport());
    }

    int completions = 0;
};

class Interaction : public testing::Test {
protected:
    // The trigger has radius 1 around Spot, so a hero at the origin, 4 units off, is outside it.
    CountingPoint& PlacePoint() {
        Engine::SceneObject& point = game.SpawnJson(R"({"layer": "Interactable", "tag": "Interactable",
            "components": {"SphereCollider": {"isTrigger": true, "radius": 1}}})");
        point.GetTransform().SetPosition(Spot);
        return point.AddComponent<CountingPoint>();
    }

    void StepOnAPack() {
        const auto pack = Engine::LoadAsset<Engine::Template>("templates/zones/pack");
        pack->Instantiate(Spot, Engine::NoRotation).GetComponent<MoneyPack>()->ActivatePack();
        game.PlaceHero(Spot);
    }

    bool ShowsBar() const { return hero.HealthbarBehaviour().HealthBarTransform()->Object().IsActive(); }

    // Counts active children only, so a wad object that is switched off but still attached does
    // not count as carried.
    std::ptrdiff_t WadsOnBack() const {
        return std::ranges::count_if(hero.Interaction().MoneyTargetPoint().Children(),
                                     [](Engine::Transform* wad) { return wad->Object().IsActive(); });
    }

    // Must stay the first of these members: they are initialised in declaration order, and the two
    // references below reach into the stage.
    Testing::GameStage game;
    CharacterBehaviour& hero = game.Hero();
    MoneyInventory& money = hero.Interaction().MoneyInventory();
};

TEST_F(Interaction, StartsAfreshOnEachVisitAndEndsOnFoot) {
    const CountingPoint& point = PlacePoint();
    hero.GetOnTransport();
    for (int visit = 0; visit < 3; ++visit) {
        game.PlaceHero(Spot);
        game.Run(0.4f);
        EXPECT_FALSE(ShowsBar());
        game.PlaceHero(Engine::Zero);
        // No time runs between leaving and this check, so the health bar, hidden during the
        // interaction, has to return at once.
        EXPECT_TRUE(ShowsBar());
    }
    EXPECT_EQ(point.completions, 0);

    game.PlaceHero(Spot);
    game.Run(3.0f);
    EXPECT_EQ(point.completions, 1);
}

TEST_F(Interaction, EndsWhenThePointVanishes) {
    const CountingPoint& point = PlacePoint();
    game.PlaceHero(Spot);
    // The point is switched off under a hero who stays put, so the interaction must end without
    // him walking out.
    point.Object().SetActive(false);
    game.Run(2.0f);
    EXPECT_EQ(point.completions, 0);
    EXPECT_TRUE(ShowsBar());
}

TEST_F(Interaction, ClaimsSlotsAtOnceAndStacksNoMoreThanFit) {
    int timesFull = 0;
    MoneyInventory::OnInventoryFull.Add(&hero, [&] { ++timesFull; });
    // With packs of at least two wads, the first fits whole, the second adds what is left of the
    // room and the third finds none, yet the full signal may come only once.
    money.SetAvailableSlots(MoneyPack::WadsPerPack + 2);
    for (int pack = 0; pack < 3; ++pack) StepOnAPack();
    EXPECT_EQ(money.CurrentCount(), MoneyPack::WadsPerPack + 2);
    // The slots are already claimed while some wads are still in flight.
    EXPECT_LT(WadsOnBack(), money.CurrentCount());
    game.Run(2.0f);
    EXPECT_EQ(WadsOnBack(), money.CurrentCount());
    EXPECT_EQ(timesFull, 1);

    // The setter takes the total capacity and the getter returns what is still free: a larger load
    // is cut to 10, leaving 0.
    money.SetAvailableSlots(10);
    EXPECT_EQ(money.CurrentCount(), 10);
    EXPECT_EQ(money.GetAvailableSlots(), 0);
}

TEST_F(Interaction, LosesTheTowerAtDeathAndWadsInFlightAtAnyReset) {
    StepOnAPack();
    game.Run(2.0f);
    ASSERT_GT(WadsOnBack(), 0);
    hero.KillSelf();
    ASSERT_TRUE(game.RunUntil([&] { return hero.IsActive(); }, 5.0f));
    EXPECT_EQ(money.CurrentCount(), 0);
    EXPECT_EQ(WadsOnBack(), 0);

    StepOnAPack();
    // Resets before any time has passed, so the wads are still flying; the run that follows gives
    // them time to land, and none may.
    money.ResetMoneySlots();
    game.Run(2.0f);
    EXPECT_EQ(WadsOnBack(), 0);
    EXPECT_EQ(money.GetCurrentTowerSlotIndex(), 0);
}

} // namespace
} // namespace Skyhaul
