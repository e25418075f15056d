/*
 * Plays out fights between the hero and summoned enemies: how they attack, get pushed, die, revive
 * and go home. Tests that hold for every listed kind run through the EveryEnemy fixture, the
 * others pick the kinds they need. An arena is stepped until a state or a time is reached, and
 * then hits, health, positions and states are compared. SetInactive stands for the hero leaving
 * the zone and SetActive for his return.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game_support/EnemyArena.h"
#include "gameplay/character/ExperienceSystem.h"
#include "gameplay/enemies/kinds/RiffleEnemy.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using Testing::EnemyArena;
using Enemy = Skyhaul::BaseEnemyBehaviour;
using State = Enemy::EnemyState;

// Reads the state from the animator on the enemy's Model child, which must exist, and gives up
// with false after eight seconds. It returns on the frame the state begins, so callers can time
// their next move from the start of a wind-up.
bool WaitForState(EnemyArena& arena, const Enemy& enemy, const char* state) {
    auto& animator = *enemy.GetTransform().Find("Model")->GetComponent<Animator>();
    return arena.RunUntil([&] { return animator.IsInState(state); }, 8.0f);
}

class EveryEnemy : public testing::TestWithParam<std::string> {
protected:
    // Runs after each test of the fixture while the arena still exists, so a problem logged at any
    // moment of the fight fails that test.
    void TearDown() override { EXPECT_THAT(arena.log.Problems(), testing::IsEmpty()); }

    EnemyArena arena;
};

TEST_P(EveryEnemy, KeepsHurtingTheHeroUnderAHailOfHitsAndGoesHomeWhenHeLeaves) {
    Enemy& enemy = arena.Summon(GetParam(), 7.5f);
    const Vec3 home = enemy.GetTransform().Position();
    // Light hits in quick succession: they would show an enemy whose attack is broken off by every
    // hit and so is never finished.
    const auto pester = [&] {
        if (Time::FrameCount() % 12 == 0) EnemyArena::Wound(enemy, 0.002f);
    };
    for (int round = 0; round < 3; ++round) EXPECT_GT(arena.CountHits(6.0f, pester), 0) << "in round " << round;

    // Wounded once more, so that full health at home proves that it healed.
    EnemyArena::Wound(enemy, 0.1f);
    enemy.SetInactive();
    ASSERT_TRUE(arena.RunUntil([&] { return enemy.CurrentState() == State::Idle; }, 10.0f));
    EXPECT_LT(Distance(enemy.GetTransform().Position(), home), 0.2f);
    EXPECT_EQ(enemy.CurrentHealth(), enemy.MaxHealth());
    arena.Run(3.0f); // What was in the air comes down.
    EXPECT_EQ(arena.CountHits(6.0f), 0);
}

TEST_P(EveryEnemy, FightsAgainWhenRevivedInTheMiddleOfItsFall) {
    Enemy& enemy = arena.Summon(GetParam(), 2.0f);
    const Vec3 home = enemy.GetTransform().Position();
    // Both moments come before the body is put away, which takes about four seconds, so the reset
    // has to undo a fall that is still going on.
    for (const float secondsDead : {1.0f, 3.0f}) {
        arena.CountHits(0.4f); // It dies winding up.
        EnemyArena::Wound(enemy, 1.0f);
        arena.Run(secondsDead);
        enemy.ResetEnemy();
        EXPECT_EQ(enemy.GetTransform().Position(), home);
        EXPECT_GT(arena.CountHits(6.0f), 0);
        EXPECT_TRUE(enemy.Object().IsActive());
        // Measured after six seconds of fighting, when a sinking left over from the fall would
        // have drawn it below the ground.
        EXPECT_NEAR(enemy.GetTransform().Position().y, 0.0f, 0.01f);
    }
}

// The last argument names each test after its kind. GoogleTest accepts letters, digits and
// underscores there, so a kind with a dash in its name would need converting.
INSTANTIATE_TEST_SUITE_P(Enemies, EveryEnemy,
                         testing::Values("melee", "pistol", "grenade", "rifle", "shotgun", "sniper", "melee_boss",
                                         "range_boss"),
                         [](const auto& kind) { return kind.param; });

TEST(Enemies, WakeFromTheirRestWhenTheHeroComesBackIntoTheZone) {
    EnemyArena arena;
    Enemy& enemy = arena.Summon("pistol", 5.0f);
    enemy.SetInactive();
    ASSERT_TRUE(arena.RunUntil([&] { return enemy.CurrentState() == State::Idle; }, 10.0f));
    arena.Run(1.0f); // At rest, it has nothing to do in a frame.
    enemy.SetActive();
    EXPECT_TRUE(arena.RunUntil([&] { return enemy.CurrentState() != State::Idle; }, 0.5f));
}

TEST(Enemies, KillAHeroWhoStandsHisGroundAndGoHomeWhileHeComesBackToLife) {
    EnemyArena arena;
    std::vector<Enemy*> pack;
    for (const char* kind : {"melee", "melee", "rifle", "shotgun"}) pack.push_back(&arena.Summon(kind, 4.0f));
    int deaths = 0;
    Skyhaul::CharacterBehaviour::OnPlayerDeath.Add(&arena.Hero(), [&] { ++deaths; });

    ASSERT_TRUE(arena.RunUntil([&] { return deaths > 0; }, 90.0f));
    ASSERT_TRUE(arena.RunUntil([&] { return arena.Hero().IsActive(); }, 5.0f));
    EXPECT_TRUE(arena.Hero().FullHealth());
    // He comes back to life at the origin, away from the pack.
    EXPECT_LT(Length(arena.HeroPosition()), 0.01f);
    const auto idle = [](const Enemy* enemy) { return enemy->CurrentState() == State::Idle; };
    ASSERT_TRUE(arena.RunUntil([&] { return std::ranges::all_of(pack, idle); }, 15.0f));
    // Checked again once the pack is at rest, to show that nobody killed or hurt him after his
    // revival.
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(arena.Hero().FullHealth());
    EXPECT_THAT(arena.log.Problems(), testing::IsEmpty());
}

TEST(Enemies, FallAwayFromTheBlowSinkAndAreReportedOnce) {
    EnemyArena arena;
    Enemy& enemy = arena.Summon("pistol");
    int deaths = 0;
    Enemy::OnDiedEvent.Add(&enemy, [&](Enemy&) { ++deaths; });
    const Transform& head = *enemy.GetTransform().Find("Head");
    const Vec3 standing = head.Position();

    // Either blow is more than it can take: health must stop at zero and the second must not
    // report another death.
    EnemyArena::Wound(enemy, 5.0f);
    EnemyArena::Wound(enemy, 5.0f);
    EXPECT_EQ(enemy.CurrentHealth(), 0.0f);
    EXPECT_EQ(deaths, 1);
    // The fall by the clock: at 1.9 seconds the head is down and away from the hero, at 1.9 + 1.0
    // + 0.9 = 3.8 the body has sunk but is still active, and at 4.2 it is gone.
    arena.Run(1.9f);
    EXPECT_GT(head.Position().z, standing.z + 0.5f);
    EXPECT_THAT(head.Position().y, testing::AllOf(testing::Gt(0.0f), testing::Lt(0.7f)));
    arena.Run(1.0f);
    enemy.OnNavMeshUpdated(); // As when a gate opens.
    // A body that the new mesh had set back on the ground would not be 0.8 below it after this.
    arena.Run(0.9f);
    EXPECT_LT(enemy.GetTransform().Position().y, -0.8f);
    EXPECT_TRUE(enemy.Object().IsActive());
    arena.Run(0.4f);
    EXPECT_FALSE(enemy.Object().IsActive());
}

TEST(Enemies, GiveExperienceOnlyInTheHerosZoneAndHandOverKeysOnlyOnceTheyFought) {
    // Experience counts in the second mode alone, so the first would show no gain for either
    // batch.
    EnemyArena arena({.secondVersion = true});
    const auto killMany = [&](bool fighting) {
        for (int count = 0; count < 30; ++count) {
            Enemy& enemy = arena.Summon("melee", 8.0f);
            if (fighting) {
                enemy.OnAggro();
            } else {
                enemy.SetInactive();
                enemy.ResetEnemy(); // Idle at once.
            }
            EnemyArena::Wound(enemy, 1.0f);
        }
        // Leaves time for dropped keys to reach the wallet before they are counted.
        arena.Run(4.0f);
    };
    const int startLevel = arena.Hero().Experience().CurrentLevel();
    // The idle batch goes first, while keys and level are still untouched, so whatever rises later
    // comes from the enemies that fought.
    killMany(false);
    EXPECT_EQ(arena.Keys(), 0);
    EXPECT_EQ(arena.Hero().Experience().CurrentLevel(), startLevel);
    killMany(true);
    EXPECT_GT(arena.Keys(), 0);
    EXPECT_GT(arena.Hero().Experience().CurrentLevel(), startLevel);
}

TEST(Enemies, NumberEachHitAsTheHerosAreNumbered) {
    EnemyArena arena;
    Enemy& enemy = arena.Summon("melee", 15.0f); // Beyond its chase, so that it stands still.
    // Halves go to the even number, so 2.5 shows 2, and whatever would round to nothing shows 1.
    for (const auto& [damage, shown] : {std::pair(2.5f, "-2"), std::pair(0.4f, "-1"), std::pair(3.49f, "-3")}) {
        enemy.TakeDamage(damage, enemy.MidPosition(), Forward, false, false);
        SceneObject* text = EnemyArena::FindCopy("HitText");
        ASSERT_NE(text, nullptr) << damage;
        EXPECT_EQ(text->GetComponent<Text>()->GetText(), shown);
        // Lets the text disappear, so that the next search finds the new one.
        arena.Run(2.0f);
    }
}

TEST(Enemies, ArePushedLessByEachHitOfABurstAndNotAtAllWhileIdle) {
    EnemyArena arena;
    Enemy& enemy = arena.Summon("pistol");
    // No frame runs between the two readings, so what is measured is the shove of the hit itself
    // and not the enemy's own walking.
    const auto push = [&] {
        const float before = enemy.GetTransform().Position().z;
        EnemyArena::Wound(enemy, 0.01f);
        return enemy.GetTransform().Position().z - before;
    };
    // Not a frame has passed since it was summoned, so it is still idle.
    EXPECT_EQ(push(), 0.0f);
    arena.Run(0.5f);
    const float full = push();
    EXPECT_GT(full, 0.0f);
    // Each hit of the burst pushes half as far as the one before, down to a tenth: after 0.125
    // would come 0.0625, which is held at 0.1.
    for (const float share : {0.5f, 0.25f, 0.125f, 0.1f, 0.1f}) EXPECT_NEAR(push(), full * share, 1e-3f);
    // Half a second without a hit ends the burst and restores the full push.
    arena.Run(0.5f);
    EXPECT_NEAR(push(), full, 1e-3f);
}

TEST(Enemies, MissAHeroWhoStepsAwayOnceTheAttackShows) {
    const std::pair<const char*, const char*> attacks[] = {{"melee", "Attack"},  {"melee_boss", "Attack"},
                                                           {"pistol", "Shoot"},  {"rifle", "Shoot"},
                                                           {"grenade", "Shoot"}, {"sniper", "Shoot"}};
    for (const auto& [kind, state] : attacks) {
        EnemyArena arena;
        arena.PlaceHero(EnemyArena::Middle + Right * 2.0f);
        ASSERT_TRUE(WaitForState(arena, arena.Summon(kind), state));
        int hits = arena.CountHits(0.2f); // A player's reaction time.
        // He backs out of reach of a blow but sidesteps a shot, as walking straight back would
        // keep him in the line of fire.
        arena.Steer(state == std::string_view("Attack") ? -Forward : -Right);
        hits += arena.CountHits(1.0f);
        arena.Steer(-Forward);
        EXPECT_EQ(hits + arena.CountHits(0.8f), 0) << kind;
    }
}

TEST(Enemies, CallOffAThrowOrAShotWhenTheHeroLeavesDuringTheWindUp) {
    for (const char* kind : {"grenade", "sniper"}) {
        EnemyArena arena;
        Enemy& enemy = arena.Summon(kind);
        ASSERT_TRUE(WaitForState(arena, enemy, "Shoot"));
        arena.Run(0.2f);
        enemy.SetInactive();
        // No frame has run since SetInactive, so the laser must vanish within that call.
        EXPECT_EQ(arena.TryFind("Laser"), nullptr);
        EXPECT_EQ(arena.CountHits(4.0f), 0) << kind;
    }
}

TEST(Enemies, CallOffTheRestOfABurstWhenTheHeroLeaves) {
    EnemyArena arena;
    // A cast to a reference throws if the rifle's behaviour is of another type, which fails the
    // test here.
    auto& rifle = dynamic_cast<Skyhaul::RiffleEnemy&>(arena.Summon("rifle"));
    ASSERT_TRUE(arena.RunUntil([&] { return rifle.IsShootingBurst(); }, 8.0f));
    rifle.SetInactive(); // Before the first shot, which comes an interval into the burst.
    EXPECT_FALSE(rifle.IsShootingBurst());
    EXPECT_EQ(arena.CountHits(4.0f), 0);
}

TEST(Enemies, TheSnipersLaserEndsOnTheHero) {
    EnemyArena arena;
    const Enemy& sniper = arena.Summon("sniper");
    const Transform& laser = *sniper.GetTransform().Find("Laser");
    ASSERT_TRUE(arena.RunUntil([&] { return laser.Object().IsActive(); }, 4.0f));
    arena.Run(0.5f);
    // Half a unit forward in the laser's own space is the far end of the beam, and TransformPoint
    // applies its present stretch. Height is ignored, as the hero's position is at his feet.
    EXPECT_LT(Length(Flat(laser.TransformPoint(Forward * 0.5f) - arena.HeroPosition())), 0.8f);
}

} // namespace
