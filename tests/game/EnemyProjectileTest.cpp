/*
 * Fires single enemy projectiles at a hero standing in the arena and counts the hits he takes.
 * Projectile spawns one and leaves it inactive in place; Initialise, Throw or Launch then sets it
 * going, and CountHits runs the arena while it flies.
 */
#include "engine/scene/Time.h"
#include "game_support/EnemyArena.h"
#include "gameplay/enemies/projectiles/EnemyBaseBulletBehaviour.h"
#include "gameplay/enemies/projectiles/GrenadeBehaviour.h"
#include "gameplay/enemies/projectiles/RocketBehaviour.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;
using namespace Skyhaul;
using Testing::EnemyArena;

constexpr Vec3 Middle = EnemyArena::Middle;

template <class T>
T& Projectile(EnemyArena& arena, const std::string& name, const Vec3& position) {
    SceneObject& object = arena.Spawn("templates/enemies/projectiles/" + name);
    object.SetActive(false);
    object.GetTransform().SetPosition(position);
    return *object.GetComponent<T>();
}

TEST(EnemyBullets, EndAtTheirRangeAtAWallOrInTheHero) {
    EnemyArena arena;
    const auto hitsFrom = [&](float range) {
        // It starts five metres from the hero: a range of 3 falls short of him, while no limit
        // lets it through.
        auto& bullet = Projectile<EnemyBaseBulletBehaviour>(arena, "bullet", Middle + Vec3(0.0f, 1.0f, -5.0f));
        bullet.Initialise(5.0f, 14.0f, range);
        const int hits = arena.CountHits(1.0f);
        EXPECT_FALSE(bullet.Object().IsActive());
        return hits;
    };
    EXPECT_EQ(hitsFrom(3.0f), 0);
    EXPECT_EQ(hitsFrom(EnemyBaseBulletBehaviour::NoRangeLimit), 1);
    SceneObject& wall =
        arena.SpawnJson(R"({"layer": "Obstacle", "components": {"BoxCollider": {"size": [3, 4, 0.1]}}})");
    // Two metres in front of the hero, so the bullet meets it after three of its five metres, well
    // within the range of 20.
    wall.GetTransform().SetPosition(Middle - Forward * 2.0f);
    EXPECT_EQ(hitsFrom(20.0f), 0);
}

TEST(EnemyGrenades, ComeToRestNearTheirTargetEvenOverNoDistanceOrThroughAPause) {
    EnemyArena arena;
    auto& grenade = Projectile<GrenadeBehaviour>(arena, "grenade", Middle);
    const Vec3 target = Middle;
    // The last start is the target itself, where the flight has no length or direction to divide
    // by.
    for (const Vec3& start : {Middle + Vec3(0.0f, 1.4f, 7.0f), Middle + Vec3(-0.33f, 1.27f, 1.12f), target}) {
        grenade.Throw(start, target, 5.0f);
        // Time stands still on even frames and runs on odd ones.
        const auto stutter = [] { Time::SetScale(Time::FrameCount() % 2 == 0 ? 0.0f : 1.0f); };
        EXPECT_EQ(arena.CountHits(5.0f, stutter), 1);
        EXPECT_LT(Distance(grenade.GetTransform().Position(), target), 1.5f);
        EXPECT_GT(grenade.GetTransform().Position().y, 0.0f);
    }
}

TEST(EnemyRockets, HurtOnlyNearTheirMarkerAndNotOnceDeactivated) {
    // This is the length of half a sine wave 10 long and 5 high; a parabola of the same size would
    // give 14.79.
    EXPECT_NEAR(RocketBehaviour::CalculateArcLength(Zero, Forward * 10.0f, 5.0f), 14.64f, 0.01f);
    EnemyArena arena;
    const auto launchAt = [&](const Vec3& target) -> SceneObject& {
        auto& rocket = Projectile<RocketBehaviour>(arena, "rocket", Middle + Forward * 8.0f);
        rocket.Launch(target, 5.0f);
        return rocket.Object();
    };
    launchAt(Middle + Right);
    EXPECT_EQ(arena.CountHits(3.0f), 1);
    launchAt(Middle + Right * 5.0f);
    EXPECT_EQ(arena.CountHits(3.0f), 0);
    // Aimed straight at him, so a rocket still live after being deactivated would show up as a
    // hit.
    launchAt(Middle).SetActive(false);
    EXPECT_EQ(arena.CountHits(3.0f), 0);
}

} // namespace
