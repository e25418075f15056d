/*
 * Fights the two bosses in an arena to check their second phase, which begins once more than half
 * their health is gone, as well as healing, defeat and what happens when the hero leaves the zone.
 * Wound takes a share of the boss's health, and CountHits lets time pass while it counts the hits,
 * so it also serves as a plain wait.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "game_support/EnemyArena.h"
#include "gameplay/enemies/bosses/MeleeBoss.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using Skyhaul::LevelController;
using Testing::EnemyArena;
using Enemy = Skyhaul::BaseEnemyBehaviour;
using State = Enemy::EnemyState;

TEST(MeleeBoss, SpinsUntilHisWoundsHaveClosedAndThenSwingsAgain) {
    EnemyArena arena;
    auto& boss = dynamic_cast<Skyhaul::MeleeBoss&>(arena.Summon("melee_boss", 2.0f));
    const auto& agent = *boss.GetComponent<NavMeshAgent>();
    arena.CountHits(2.2f);
    // Read before the wound, as the spin may change both values; they are compared again after it.
    const float speed = agent.Speed();
    const float stoppingDistance = agent.StoppingDistance();
    EnemyArena::Wound(boss, 0.52f);
    arena.Step(2);
    // Being alerted again in mid-spin must not throw him back into the ordinary attack.
    boss.OnAggro();
    EXPECT_EQ(boss.CurrentState(), State::SpecialAttack);
    EXPECT_TRUE(boss.IsSpinning());
    EXPECT_GE(arena.CountHits(3.0f), 5);

    // He heals as he spins, and the phase ends by itself once he is above half. The limit of 60 s
    // keeps a boss who never recovers from hanging the test.
    for (int second = 0; second < 60 && boss.CurrentState() == State::SpecialAttack; ++second) arena.CountHits(1.0f);
    EXPECT_GT(boss.CurrentHealth(), boss.MaxHealth() / 2.0f);
    EXPECT_FALSE(boss.IsSpinning());
    EXPECT_EQ(agent.Speed(), speed) << "his own, after however many spins";
    EXPECT_EQ(agent.StoppingDistance(), stoppingDistance);
    EXPECT_GT(arena.CountHits(5.0f), 0);
    EXPECT_EQ(boss.CurrentState(), State::AttackPlayer);
    EXPECT_THAT(arena.log.Problems(), testing::IsEmpty());
}

TEST(MeleeBoss, DoesNotSpinAfterAHeroWhoShootsFromOutsideTheZone) {
    EnemyArena arena;
    Enemy& boss = arena.Summon("melee_boss");
    EnemyArena::Wound(boss, 0.7f);
    // The hero has left the zone, so a hit from outside must not wake him, even with health low
    // enough for the spin.
    boss.SetInactive();
    boss.OnAggro();
    EXPECT_EQ(arena.CountHits(5.0f), 0);
    EXPECT_EQ(boss.CurrentState(), State::Idle);
}

TEST(RangeBoss, DropsHisFanForRocketsAndKeepsThemUntilTheHeroLeaves) {
    EnemyArena arena;
    Enemy& boss = arena.Summon("range_boss");
    ASSERT_TRUE(arena.WaitFor("EnemyHeavyBullet"));
    EnemyArena::Wound(boss, 0.51f);
    // These 27 s let him heal above half again. Unlike the spin, the rockets do not end with that;
    // only leaving and coming back restores the fan.
    for (int round = 0; round < 3; ++round) EXPECT_GT(arena.CountHits(9.0f), 0);
    EXPECT_GT(boss.CurrentHealth(), boss.MaxHealth() / 2.0f);
    EXPECT_TRUE(arena.WaitFor("EnemyRocket"));
    EXPECT_FALSE(arena.FindCopy("EnemyHeavyBullet"));

    boss.SetInactive();
    // Gives rockets still in the air time to disappear, so that one found later would have to be a
    // new one.
    arena.CountHits(4.0f);
    boss.SetActive();
    EXPECT_TRUE(arena.WaitFor("EnemyHeavyBullet"));
    EXPECT_FALSE(arena.FindCopy("EnemyRocket"));
    EXPECT_THAT(arena.log.Problems(), testing::IsEmpty());
}

TEST(RangeBoss, StopsTurningWhenTheFanThatHeTurnedForIsDropped) {
    EnemyArena arena;
    Enemy& boss = arena.Summon("range_boss");
    const Transform& body = boss.GetTransform();
    const auto facing = [&] { return Angle(body.Forward(), Forward); };
    arena.Step();
    boss.GetTransform().SetRotation(LookRotation(Forward)); // His back to the hero, who stands behind him.
    ASSERT_TRUE(arena.RunUntil([&] { return facing() > 10.0f; }, 2.0f)) << "he turns to fire";
    // Still short of the half turn he has to make, so he is caught while turning and standing
    // still afterwards means something.
    ASSERT_LT(facing(), 120.0f);

    EnemyArena::Wound(boss, 0.51f);
    arena.Step();
    const float dropped = facing();
    arena.Run(0.25f); // Less than the rockets' wind-up.
    // Exact equality is meant: not even one more frame of turning may slip through.
    EXPECT_EQ(facing(), dropped);
    EXPECT_THAT(arena.log.Problems(), testing::IsEmpty());
}

TEST(Bosses, HealMoreSlowlyThanEvenTheFirstWeaponHurts) {
    for (const char* kind : {"melee_boss", "range_boss"}) {
        EnemyArena arena;
        // The hero's weapon has to win without help from the pet.
        arena.Hero().UnsummonPet();
        Skyhaul::CharacterBehaviour::SetNoDamage(false);
        const Enemy& boss = arena.Summon(kind, 2.5f);
        for (int second = 0; second < 90 && !boss.IsDead(); ++second) arena.CountHits(1.0f);
        EXPECT_TRUE(boss.IsDead()) << kind;
    }
}

TEST(Bosses, AreDefeatedOnceAndIgnoreTheirZoneWhenTheWorldIsLoadedAgain) {
    for (const char* kind : {"melee_boss", "range_boss"}) {
        EnemyArena arena;
        Enemy& boss = arena.Summon(kind);
        int defeats = 0;
        LevelController::OnBossDiedEvent.Add(&boss, [&] { ++defeats; });
        EnemyArena::Wound(boss, 1.0f);
        // He is already dead, so this blow must not report a second defeat.
        EnemyArena::Wound(boss, 1.0f);
        EXPECT_EQ(defeats, 1);

        // Stands for the world loaded again after the victory. Alert, wound, leaving and reset are
        // all tried on him, and none may bring him back, let him hit or count another defeat.
        Enemy& beaten = arena.Summon(kind);
        beaten.OnAggro();
        EnemyArena::Wound(beaten, 1.0f);
        beaten.SetInactive();
        beaten.ResetEnemy();
        EXPECT_EQ(arena.CountHits(5.0f), 0);
        EXPECT_FALSE(beaten.Object().IsActive());
        EXPECT_EQ(defeats, 1);
        EXPECT_THAT(arena.log.Problems(), testing::IsEmpty());
    }
}

} // namespace
