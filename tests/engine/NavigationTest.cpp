/*
 * Walks agents over a navigation mesh built from colliders and checks where they end up. The
 * fixture spawns a surface, hangs a world of two islands below it and builds the mesh; tests then
 * place agents, give them goals or move their transforms, and step the stage. UpdateNavMesh
 * rebuilds in the background and returns an operation to watch. The walkable edge lies about 0.4
 * inside the real one, so an island that ends at 5 stops agents near 4.6.
 */
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshSurface.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

#include <thread>

namespace Engine {
namespace {

/// Two islands, 10 m square, around z = 0 and z = 15; a bridge to come on their right; a rock in the first.
constexpr auto Islands = R"({"name": "World", "children": [
    {"layer": "Ground", "components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [10, 1, 10]}}},
    {"layer": "Ground", "components": {"BoxCollider": {"center": [0, -0.5, 15], "size": [10, 1, 10]}}},
    {"layer": "Ground", "components": {"BoxCollider": {"center": [-3, 0.5, 2], "size": 1}}},
    {"layer": "Obstacle", "components": {"BoxCollider": {"center": [0, -0.5, 7], "size": [10, 1, 10]}}},
    {"name": "Bridge", "layer": "Ground", "active": false,
     "components": {"BoxCollider": {"center": [3, -0.1, 7.5], "size": [3, 0.2, 7]}}}]})";

/// Notes at each update whether the operation was done by then.
class Watcher final : public Component {
public:
    std::shared_ptr<AsyncOperation> watched;
    bool sawItDone = false;

private:
    void Update() override { sawItDone = watched->IsDone(); }
};

class Agents : public testing::Test {
protected:
    // The world is already spawned here, as members are initialised before this body runs.
    Agents() { surface.BuildNavMesh(); }

    NavMeshAgent& Put(const Vec3& position) {
        SceneObject& object = stage.SpawnJson(
            R"({"components": {"NavMeshAgent": {"speed": 5, "acceleration": 20, "angularSpeed": 720}}})");
        object.GetTransform().SetPosition(position);
        return *object.GetComponent<NavMeshAgent>();
    }

    static Vec3 Where(const NavMeshAgent& agent) { return agent.GetTransform().Position(); }
    void OpenBridge() { world.GetTransform().Find("Bridge")->Object().SetActive(true); }

    Testing::Stage stage;
    // The mask takes in the Ground layer alone, so the obstacle box between the islands adds no
    // floor, though its top is level with theirs.
    NavMeshSurface& surface = *stage
                                   .SpawnJson(R"({"components": {"NavMeshSurface":
        {"layerMask": ["Ground"], "navMeshData": "tuning/nav_mesh"}}})")
                                   .GetComponent<NavMeshSurface>();
    SceneObject& world = stage.SpawnJson(Islands, &surface.GetTransform());
};

TEST_F(Agents, StopShortOfATargetButGoAllTheWayHome) {
    NavMeshAgent& enemy = Put({-3, 0, 4});
    enemy.SetStoppingDistance(1.5f);
    enemy.SetDestination({3, 0, -3});
    stage.Run(4);
    EXPECT_NEAR(Distance(Where(enemy), {3, 0, -3}), 1.5f, 0.05f);
    EXPECT_EQ(enemy.Velocity(), Zero);
    EXPECT_LT(Angle(enemy.GetTransform().Forward(), Vec3(3, 0, -3) - Where(enemy)), 5.0f);

    Put({-2.5f, 0, 4}).SetEnabled(false); // A neighbour at the door does not keep it out.
    // The second argument takes the place of the stopping distance of 1.5 set above.
    enemy.SetDestination({-3, 0, 4}, 0.0f);
    stage.Run(4);
    EXPECT_LT(Distance(Where(enemy), {-3, 0, 4}), 0.03f);
}

TEST_F(Agents, MovedFromOutsideSlideAlongTheEdgeOnTheTrueGround) {
    NavMeshAgent& hero = Put({0, 0, 0});
    for (int frame = 0; frame < 30; ++frame) {
        // Each frame pushes 1 forward and 0.1 aside. The edge swallows the forward part, while the
        // sideways part adds up to 30 * 0.1 = 3.
        hero.GetTransform().Translate({0.1f, 0, 1.0f});
        stage.Step();
    }
    EXPECT_NEAR(Where(hero).x, 3.0f, 0.05f);
    EXPECT_NEAR(Where(hero).y, 0.0f, 0.001f);
    EXPECT_NEAR(Where(hero).z, 4.6f, 0.21f);

    hero.GetTransform().SetPosition({0, 0, 15});
    stage.Step();
    EXPECT_LT(Distance(Where(hero), {0, 0, 15}), 0.001f);
}

TEST_F(Agents, WalkAroundOneAnotherWithoutPushing) {
    NavMeshAgent& hero = Put({0, 0, -2});
    NavMeshAgent& walker = Put({-4, 0, -2});
    walker.SetDestination({4, 0, -2});
    float closest = 9.0f;
    for (int frame = 0; frame < 240; ++frame) {
        stage.Step();
        closest = std::min(closest, Distance(Where(walker), Where(hero)));
    }
    // The hero stands right on the walker's line, so a straight walk would bring this to 0.
    EXPECT_GT(closest, 0.75f);
    EXPECT_LT(Distance(Where(walker), {4, 0, -2}), 0.05f);
    EXPECT_EQ(Flat(Where(hero)), Vec3(0, 0, -2));
}

TEST_F(Agents, DropThePathWhenDisabledAndComeBackAfterAPushOffTheEdge) {
    NavMeshAgent& enemy = Put({4, 0, 0});
    enemy.SetDestination({-4, 0, 0});
    enemy.SetEnabled(false);
    EXPECT_TRUE(enemy.IsOnNavMesh());
    enemy.GetTransform().Translate({3, 0, 0});
    stage.Step();
    EXPECT_FALSE(enemy.IsOnNavMesh());
    enemy.SetEnabled(true);
    // The agent returns to the edge at x = 4.6 and stays there; had it kept its goal at -4, it
    // would have walked on in this second.
    stage.Run(1);
    EXPECT_NEAR(Where(enemy).x, 4.6f, 0.21f);
}

TEST_F(Agents, KeepTheirStrideWhenToggledAndHaltWhenStoppedOrWarped) {
    NavMeshAgent& enemy = Put({-4, 0, -3});
    for (int frame = 0; frame < 59; ++frame) {
        enemy.SetEnabled(frame % 2 == 0);
        // Disabling drops the path, so the goal is set anew each frame. The last frame, 58, is
        // even and leaves the agent enabled, still on its way at 5 metres a second.
        enemy.SetDestination({4, 0, -3});
        stage.Step();
    }
    EXPECT_NEAR(enemy.Velocity().x, 5.0f, 0.01f);
    enemy.SetStopped(true);
    stage.Run(0.5f);
    EXPECT_EQ(enemy.Velocity(), Zero);
    enemy.SetStopped(false);
    // Stopping kept the path, so no new goal is needed: 5 frames at an acceleration of 20 give
    // about 1.7.
    stage.Step(5);
    EXPECT_GT(enemy.Velocity().x, 1.0f);
    ASSERT_TRUE(enemy.Warp({0, 0, 15}));
    stage.Run(1);
    EXPECT_LT(Distance(Where(enemy), {0, 0, 15}), 0.001f);
}

TEST_F(Agents, WaitAtAClosedGateAndCrossOnceTheMeshIsRebuilt) {
    const Vec3 goal(-3, 0, 15);
    NavMeshPath path;
    ASSERT_TRUE(path.Calculate({-3, 0, -3}, goal));
    // Calculate returns true for a partial path as well, so the status has to be looked at.
    EXPECT_EQ(path.Status(), NavMeshPathStatus::Partial);
    NavMeshAgent& pet = Put({-3, 0, -3});
    pet.SetDestination(goal);
    stage.Run(3);
    EXPECT_NEAR(Where(pet).z, 4.6f, 0.21f);

    OpenBridge();
    const auto rebuild = surface.UpdateNavMesh();
    // In a repeatable run the new mesh comes in at a set step, here the fourth. Until then the old
    // one stays in use, and afterwards the pet walks on to its goal without being told again.
    stage.Step(3);
    EXPECT_FALSE(rebuild->IsDone());
    EXPECT_TRUE(pet.IsOnNavMesh());
    stage.Step();
    EXPECT_TRUE(rebuild->IsDone());
    stage.Run(6);
    EXPECT_LT(Distance(Where(pet), goal), 0.05f);

    path.Calculate({-3, 0, -3}, goal);
    EXPECT_EQ(path.Status(), NavMeshPathStatus::Complete);
    // The bridge lies off to the right, so the way over it needs at least two bends between start
    // and goal.
    EXPECT_GE(path.Corners().size(), 4U);
    EXPECT_LT(Distance(path.Corners().back(), goal), 0.001f);
    path.Calculate({-4, 0, -4}, {4, 0, 3});
    EXPECT_EQ(path.Corners().size(), 2U);
}

TEST_F(Agents, OutsideARepeatableRunARebuiltMeshReadyAsAFrameBeginsIsInForItsUpdates) {
    Navigation::SetRepeatable(false);
    OpenBridge();
    auto& watcher = SceneObject::Create("Watcher").AddComponent<Watcher>();
    watcher.watched = surface.UpdateNavMesh();
    std::this_thread::sleep_for(std::chrono::seconds(2)); // Far longer than the worker takes, even when emulated.
    // Update runs within this one step, so seeing the operation done there means that the mesh
    // went in before the updates.
    stage.Step();
    EXPECT_TRUE(watcher.sawItDone);
}

TEST_F(Agents, NeverStandOnAWorldThatWasUnloaded) {
    NavMeshAgent& hero = Put(Zero);
    const auto overtaken = surface.UpdateNavMesh();
    world.Destroy();
    stage.SpawnJson(R"({"layer": "Ground", "position": [50, 0, 0], "rotation": [90, 0, 0], "scale": 10,
                        "components": {"MeshCollider": {"mesh": "primitives/quad"}}})",
                    &surface.GetTransform());
    const auto rebuild = surface.UpdateNavMesh();
    // Asked before any step: the destroyed ground no longer counts, although the rebuild has not
    // come in yet.
    EXPECT_FALSE(hero.IsOnNavMesh());
    stage.Step(4);
    // The first rebuild began while the old world stood. It must finish too, but without putting
    // the hero back on that world.
    EXPECT_TRUE(rebuild->IsDone() && overtaken->IsDone());
    EXPECT_FALSE(hero.IsOnNavMesh());
    EXPECT_TRUE(Put({50, 0, 0}).IsOnNavMesh());
    surface.UpdateNavMesh(); // The run ends with the worker busy.
}

} // namespace
} // namespace Engine
