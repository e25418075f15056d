/*
 * Checks what becomes of items thrown into a zone: when they reach the wallet, when they are taken
 * back and when a secured zone offers them. The tests build a ZoneStage, throw drops into its
 * scene, let game time pass and then compare wallet counts or look at the drop objects. Those
 * objects are reused, so a reference kept from one throw may later stand for another drop.
 */
#include "gameplay/drops/Drop.h"
#include "engine/scene/Scene.h"
#include "game/ZoneStage.h"
#include "gameplay/drops/DropClaim.h"
#include "gameplay/drops/RewardedDrops.h"

namespace Skyhaul {
namespace {

using Engine::Scene;
using Engine::SceneObject;
using Engine::Vec3;
using Testing::ZoneStage;

SceneObject& Throw(DropableItemType type, float autoPickDelay = NoAutoPick, const Vec3& from = {0, 0, 5}) {
    return Drop::DropItem({type, 1}, from, Engine::Zero, DropFallingStyle::Key, 0.5f, autoPickDelay);
}

Vec3 GroundUnder(const SceneObject& drop) {
    return Engine::Flat(drop.GetTransform().Position());
}

TEST(Drops, AKeyFliesToTheHeroOrWaitsForHimAndCountsOnce) {
    ZoneStage game;
    Throw(DropableItemType::Key, 0.5f);
    // Without a delay this key stays where it fell, so after four seconds only the first one is in
    // the wallet.
    SceneObject& waiting = Throw(DropableItemType::Key);
    game.Run(4.0f);
    EXPECT_EQ(game.Keys(), 1);

    ASSERT_TRUE(game.WalkTo(GroundUnder(waiting)));
    game.Run(1.0f);
    // He has already stood on the key for a second; picking it by hand as well must still leave
    // the count at 1 + 1 = 2.
    waiting.GetComponent<IDropableItem>()->Pick(true);
    game.Run(1.0f);
    EXPECT_EQ(game.Keys(), 2);
}

TEST(Drops, AReusedOneIsUntouchedByItsEarlierLife) {
    ZoneStage game;
    SceneObject& first = Throw(DropableItemType::Key, 2.0f);
    const DropClaim claim(first);
    game.Run(1.0f);
    // One second into the two-second delay, so the automatic pick is still pending.
    claim.TakeBack();

    ASSERT_EQ(&Throw(DropableItemType::Key), &first);
    // The claim belongs to the earlier life and must leave the new drop alone.
    claim.TakeBack();
    game.Run(4.0f);
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(game.Keys(), 0);

    // Leaving the level collects the key that still lies there.
    LevelController::PlayerExitLevelEvent();
    EXPECT_EQ(game.Keys(), 1);
}

TEST(Drops, NeverComeDownInTheWater) {
    ZoneStage game;
    const Vec3 shore = game.PlaceOf(game.Gate(0)) - Engine::Forward * 0.8f;
    std::vector<SceneObject*> keys(12);
    for (auto& key : keys) key = &Throw(DropableItemType::Key, NoAutoPick, shore);
    game.Run(1.0f);
    for (const SceneObject* key : keys) EXPECT_LT(GroundUnder(*key).z, game.PlaceOf(game.Gate(0)).z);
}

TEST(Drops, APackPaysWhatItShowsOnlyForAWatchedAdvert) {
    ZoneStage game;
    SceneObject& pack = Throw(DropableItemType::CoinsPack);
    game.Run(1.5f);
    const std::string shown = game.TextOf(pack.GetTransform(), "Count");
    const Vec3 place = GroundUnder(pack);

    game.PlaceHero(place);
    ASSERT_TRUE(game.RunUntil([&] { return game.TryFind("HouseAdvert/Close"); }, 2.0f));
    game.Step(2);
    ASSERT_TRUE(game.Tap("HouseAdvert/Close"));
    game.Run(1.0f);
    EXPECT_TRUE(pack.IsActive());
    EXPECT_EQ(game.Coins(), 0);

    // He steps off and on again, so that arriving at the pack starts a second offer.
    game.PlaceHero(Engine::Zero);
    game.PlaceHero(place);
    ASSERT_TRUE(game.WatchAdvert());
    game.Step(3);
    EXPECT_EQ("+" + std::to_string(game.Coins()), shown);
    EXPECT_FALSE(pack.IsActive());
}

TEST(Drops, OneTakenFromUnderTheHeroCostsNoTicket) {
    ZoneStage game({.tickets = 1});
    SceneObject& pack = Throw(DropableItemType::CoinsPack);
    game.Run(1.5f);
    game.PlaceHero(GroundUnder(pack));
    // Without a running interaction, taking the pack back would prove nothing.
    ASSERT_TRUE(game.Hero().Interaction().IsInteracting());
    DropClaim(pack).TakeBack();
    game.Run(2.0f);
    EXPECT_EQ(game.Tickets(), 1);
    EXPECT_EQ(game.Coins(), 0);
}

TEST(Drops, ASecuredZoneOffersThemToAHeroInsideUntilItResets) {
    struct Case {
        bool secondVersion, inside, medkit, keyPack;
    };
    for (const Case& each :
         {Case{false, true, true, true}, Case{true, true, false, true}, Case{false, false, false, false}}) {
        ZoneStage game({.secondVersion = each.secondVersion});
        // He must be placed before the zone is cleared, as the offers depend on where he is when
        // it is secured.
        if (each.inside) game.PlaceHero(game.Before(0) - Engine::Forward * 2.0f);
        game.Clear(0);
        EXPECT_EQ(Scene::Find<ItemDropBehaviourRVMedkit>() != nullptr, each.medkit);
        EXPECT_EQ(Scene::Find<ItemDropBehaviourRVKeys>() != nullptr, each.keyPack);

        game.Hero().TeleportToHome();
        game.AwaitReset(0);
        EXPECT_FALSE(Scene::Find<RewardedCurrencyDrop>() || Scene::Find<ItemDropBehaviourRVMedkit>());
    }
}

} // namespace
} // namespace Skyhaul
