/*
 * Plays through levels on a full game stage and checks difficulty, the change of worlds, the
 * navigation mesh's queue and the play camera. Much of the state is reached through static
 * controllers, so each test builds a GameStage before using them and lets game time pass before it
 * looks at the result. The mesh tests record the order of callbacks, the world tests hold weak
 * pointers across a load, and the camera tests read target positions, pixels and noise gain.
 */
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/rig/VirtualCamera.h"
#include "engine/ui/RectTransform.h"
#include "game_support/GameStage.h"
#include "gameplay/zones/ZoneManager.h"
#include "shell/camera/CameraController.h"
#include "shell/levels/DifficultyController.h"
#include "shell/levels/LevelController.h"
#include "shell/levels/LevelsDatabase.h"
#include "shell/levels/NavMeshController.h"
#include "shell/settings/Settings.h"
#include "shell/startup/GameController.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <limits>

namespace {

using namespace Skyhaul;
using Testing::GameStage;
using testing::HasSubstr;

// The zone manager sits on the root object of the world, so that object's name tells which world
// is loaded.
std::string LoadedWorld() {
    return LevelController::ZoneManager()->Object().Name();
}

TEST(Difficulty, ScalesByLevelWorldAndMode) {
    struct Row {
        int world, level, baseDamage;
        std::array<int, 2> health, damage; ///< In the first and the second mode; the base health is 100.
    };
    // In these rows the two modes give equal health up to level 2, 164 for both, and part from
    // level 3 on, 236 against 216.
    const std::vector<Row> rows{
        {-1, 0, 10, {100, 100}, {10, 10}},  {0, 1, 0, {132, 132}, {0, 0}},    {1, 0, 6, {100, 100}, {10, 8}},
        {2, 2, 10, {164, 164}, {27, 20}},   {0, 3, 10, {236, 216}, {15, 18}}, {3, 5, 10, {318, 291}, {48, 37}},
        {99, 10, 10, {535, 490}, {68, 52}},
    };
    for (const bool second : {false, true}) {
        const GameStage game({.secondVersion = second});
        for (const Row& row : rows) {
            SCOPED_TRACE(fmt::format("second mode {}, world {}, level {}", second, row.world, row.level));
            DifficultyController::SetCurrentWorldDifficulty(row.world);
            // The bool serves as the index: false picks the first mode's value and true the
            // second's.
            EXPECT_EQ(DifficultyController::GetEnemyHealth(100.0f, row.level), row.health[second]);
            EXPECT_EQ(DifficultyController::GetEnemyDamage({row.baseDamage, 0}, row.level),
                      Orvelle::DuoInt(row.damage[second], 0));
        }
        EXPECT_FLOAT_EQ(DifficultyController::GetExchangeMultiplier(10, 1.4f), second ? 1.5f : 1.9f);
    }
    EXPECT_EQ(DifficultyController::GetHostageDamage(10, 3, 1), 54);
    EXPECT_FLOAT_EQ(DifficultyController::GetKeyDropChance(5), 0.38f);
    EXPECT_FLOAT_EQ(DifficultyController::GetKeyDropChance(20), 0.45f);
}

/// The meshes of the world's own scenery, which nothing but the world holds.
std::vector<std::weak_ptr<Engine::Mesh>> SceneryMeshes() {
    // Weak pointers, because a shared one in this list would itself keep the old meshes alive.
    std::vector<std::weak_ptr<Engine::Mesh>> meshes;
    Engine::SceneObject& world = LevelController::ZoneManager()->Object();
    for (const auto* filter : world.GetComponentsInChildren<Engine::MeshFilter>(true)) {
        // Only meshes from the worlds' own folder count; one used elsewhere as well could rightly
        // outlive the world.
        if (filter->SharedMesh()->Name().starts_with("models/worlds/")) meshes.push_back(filter->SharedMesh());
    }
    return meshes;
}

TEST(Worlds, FollowOneAnotherAndRepeatAndEachLetsGoOfTheSceneryOfTheOneBefore) {
    GameStage game;
    std::vector<std::string> seen;
    // One pass for each world, so the load in the last pass has to lead back to the first.
    for (int left = LevelController::LevelsDatabase().GetWorldsAmount(); left > 0; --left) {
        seen.push_back(LoadedWorld());
        const std::vector<std::weak_ptr<Engine::Mesh>> scenery = SceneryMeshes();
        // An empty list would satisfy the expiry check below without testing anything.
        ASSERT_GT(scenery.size(), 10U);
        // The hero leaves the origin here, so finding him there after the load shows that he was
        // put back.
        ASSERT_TRUE(game.WalkTo({0.0f, 0.0f, 4.0f})) << seen.back();
        GameController::Instance()->LoadNextLevel();
        game.WaitForPlay();
        EXPECT_LT(Engine::Length(game.HeroPosition()), 0.5f);
        EXPECT_EQ(std::ranges::count(seen, seen.back()), 1);
        EXPECT_TRUE(std::ranges::all_of(scenery, &std::weak_ptr<Engine::Mesh>::expired)) << seen.back();
    }
    EXPECT_EQ(LoadedWorld(), seen.front());
    EXPECT_THAT(game.Events("level_finish").at(0), HasSubstr(R"({"level_name":"World 1","result":"win","time":)"));
    EXPECT_THAT(game.Events("level_start").at(1), HasSubstr("World 2"));

    game.Restart();
    // The saved index counts on instead of wrapping: after as many wins as there are worlds it
    // equals their number, although the first world is loaded again.
    EXPECT_EQ(LevelController::SavedWorld(), std::ssize(seen));
    EXPECT_EQ(game.log.Problems(), "");
}

TEST(Worlds, AnyStoredIndexCanBePlayedAndLeftAndOneBelowTheFirstFallsBackToIt) {
    constexpr int Last = std::numeric_limits<int>::max();
    // Each pair holds the stored index and the one that is played: negative ones become 0, while
    // the largest int is kept.
    for (const auto& [world, played] :
         {std::pair(std::numeric_limits<int>::min(), 0), {-123455, 0}, {-1, 0}, {Last, Last}}) {
        GameStage game({.world = world});
        // The long long literal widens the sum, since adding an int 1 to the largest int would
        // overflow; the name then ends in 2147483648.
        EXPECT_EQ(LevelController::CurrentWorldString(), fmt::format("World {}", played + 1LL));
        EXPECT_EQ(game.log.Count("\"LevelController.World\" is out of range"), world < 0 ? 1 : 0);
        // Drops the expected range warning, so that the last check sees only problems from the
        // change of level.
        game.log.Clear();
        GameController::Instance()->LoadNextLevel();
        game.WaitForPlay();
        // The largest index has no successor, so standing still passes, while wrapping round to a
        // negative number would fail.
        EXPECT_GE(LevelController::SavedWorld(), played);
        EXPECT_EQ(game.log.Problems(), "");
    }
}

TEST(NavMesh, RequestsDuringARebuildShareOneMoreAndAnUnloadDropsThem) {
    GameStage game;
    std::string story;
    // A bar marks each finished rebuild and a letter each request's callback, so the string shows
    // their order.
    NavMeshController::OnNavMeshRecalculated.Add(&game.Find("Game"), [&] { story += '|'; });
    // The mark is captured by value because the callback runs after this call has returned.
    const auto request = [&](char mark) { NavMeshController::RecalculateNavMesh([&story, mark] { story += mark; }); };

    for (const char mark : {'a', 'b', 'c'}) request(mark);
    game.Run(1.0f);
    // The first request starts a rebuild and is answered after it; the two that arrive meanwhile
    // share the second. The event comes before the callbacks each time.
    EXPECT_EQ(story, "|a|bc");

    story.clear();
    for (const char mark : {'d', 'e'}) request(mark);
    GameController::Instance()->LoadNextLevel();
    game.WaitForPlay();
    game.Run(1.0f);
    // One rebuild is reported after the load, and the callbacks of d and e are gone with the old
    // level.
    EXPECT_EQ(story, "|");
}

TEST(NavMesh, AForcedActivationServesTheQueueAtOnceAndDropsTheRunningRebuild) {
    // Both agents are declared before the game and so outlive it, which matters because the
    // controller keeps hold of them.
    struct Agent final : Engine::Referent, INavMeshAgent {
        void OnNavMeshUpdated() override { ++served; }
        int served = 0;
    } agent, late;
    GameStage game({.waitForPlay = false});
    // Stops the start-up while its mesh is still being built; the forced activation needs a
    // running rebuild to drop.
    ASSERT_TRUE(game.RunUntil([&] { return game.log.Count("Step 7:") > 0; }, 5.0f));
    ASSERT_FALSE(NavMeshController::IsNavMeshCalculated());
    // The level's own agents may be waiting already, so the later counts are relative to this one.
    const int queued = NavMeshController::navMeshAgentsCount();
    NavMeshController::InvokeOrSubscribe(agent);
    EXPECT_EQ(NavMeshController::navMeshAgentsCount(), queued + 1);

    NavMeshController::ForceActivation();
    EXPECT_EQ(agent.served, 1);
    EXPECT_TRUE(NavMeshController::IsNavMeshCalculated());
    NavMeshController::InvokeOrSubscribe(late);
    EXPECT_EQ(late.served, 1) << "served at once on the mesh there is";
    // The count stays the same: the late agent was served without being queued, and those already
    // served remain on the list.
    EXPECT_EQ(NavMeshController::navMeshAgentsCount(), queued + 1);
    // Time enough for the dropped rebuild to show itself, by a second call to the agent or by the
    // start of play.
    game.Run(2.0f);
    EXPECT_EQ(agent.served, 1);
    EXPECT_TRUE(game.Events("level_start").empty()) << "the rebuild's callback starts play";

    NavMeshController::RecalculateNavMesh();
    game.Run(1.0f);
    EXPECT_EQ(agent.served, 2);
    EXPECT_EQ(late.served, 1) << "only the agents that waited are told again";
}

TEST(PlayCamera, LeadsItsTargetAndOnlyItStopsAtTheFarEnd) {
    GameStage game;
    Engine::Transform& target = Engine::SceneObject::Create("Target").GetTransform();
    // A quarter turn makes the target face along x, so the lead shows in x alone, while z, far
    // past the end of the level, shows the limit.
    target.SetPositionAndRotation({0.0f, 0.0f, 500.0f}, Engine::Euler(0.0f, 90.0f, 0.0f));
    CameraController::SetMainTarget(&target);
    game.Run(3.0f);
    EXPECT_GT(CameraController::InternalTarget()->Position().x, 0.5f);
    EXPECT_LT(CameraController::InternalTarget()->Position().z, 400.0f);

    CameraController::EnableCamera(CameraType::GAME_SLOW);
    game.Step();
    // With the slow camera active the same target is followed all the way to 500, so the limit
    // belongs to the play camera.
    EXPECT_NEAR(CameraController::InternalTarget()->Position().z, 500.0f, 0.01f);
}

/// The lowest pixel row of the bar across the top of the play screen.
float TopBarBottom() {
    float bottom = std::numeric_limits<float>::max();
    for (const std::string_view name : {"HudTop/Currencies", "HudTop/SettingsButton"}) {
        const auto& rect = GameStage::Find<Engine::RectTransform>(name);
        // Two screen points one pixel apart give the units in a pixel, and the inverse gives
        // pixels per unit: half a unit per pixel makes 2.
        const float pixelsPerUnit = 1.0f / (rect.ScreenToLocal({0.0f, 1.0f}).y - rect.ScreenToLocal({0.0f, 0.0f}).y);
        // Half the height is taken off the widget's middle to reach its lower edge; y grows
        // upwards, so the smaller value is the lower one.
        bottom = std::min(bottom, rect.ScreenPoint().y - 0.5f * rect.LocalRect().size.y * pixelsPerUnit);
    }
    return bottom;
}

TEST(PlayCamera, ShowsTheFightAheadOfTheHeroBelowTheTopBar) {
    GameStage game;
    game.PlaceHero({0.0f, 0.0f, 3.0f});
    // A short walk turns the hero up the lane, and the pause after it lets the camera settle
    // before anything is measured.
    game.Steer(Engine::Forward);
    game.Run(0.2f);
    game.LetGo();
    game.Run(2.0f);

    // Enemies that start a fight from as far as they see him, the heads of their group behind them, and a boss's bar.
    struct Sight {
        float ahead, height;
    };
    const Engine::Camera& camera = *Engine::Camera::Main();
    const float margin = 0.02f * static_cast<float>(Engine::Window::PortraitSize.y);
    for (const Sight sight : {Sight{11.0f, 2.4f}, Sight{14.0f, 2.4f}, Sight{11.0f, 5.6f}}) {
        const Engine::Vec3 point = GameStage::HeroPosition() + Engine::Vec3(0.0f, sight.height, sight.ahead);
        EXPECT_LT(camera.WorldToScreenPoint(point).y, TopBarBottom() - margin) << sight.ahead << " m ahead";
    }
    EXPECT_GT(camera.WorldToScreenPoint(GameStage::HeroPosition()).y, 0.3f * Engine::Window::PortraitSize.y)
        << "above the joystick";
}

TEST(PlayCamera, ANewShakeReplacesTheRunningOne) {
    GameStage game;
    VirtualCameraCase& camera = CameraController::GetCamera(CameraType::GAME);
    camera.Shake(0.1f, 0.1f, 0.5f, 1.0f);
    game.Run(0.3f);
    EXPECT_FLOAT_EQ(camera.Noise().amplitudeGain, 2.0f);
    camera.Shake(0.1f, 0.1f, 1.0f, 3.0f);
    // The first shake's times add up to 0.7 s, and this reading falls 1.1 s after its start, so
    // its end must not cut off the second.
    game.Run(0.8f);
    EXPECT_FLOAT_EQ(camera.Noise().amplitudeGain, 6.0f);
    // By now 1.4 s have passed since the second shake began, more than its 1.2 s in all.
    game.Run(0.6f);
    EXPECT_EQ(camera.Noise().amplitudeGain, 0.0f);
}

TEST(PlayCamera, ANewShakeWithTheSettingOffLeavesTheRunningOneAlone) {
    GameStage game;
    VirtualCameraCase& camera = CameraController::GetCamera(CameraType::GAME);
    camera.Shake(0.5f, 0.1f, 0.5f, 1.0f);
    game.Run(0.25f);
    game.Find<Settings>("Settings").ChangeScreenshake();
    camera.Shake(0.1f, 0.1f, 1.0f, 3.0f);
    // Read 0.75 s into the first shake, which lasts 1.1 s: a gain of 6 would mean it was replaced,
    // and 0 that it was stopped.
    game.Run(0.5f);
    EXPECT_FLOAT_EQ(camera.Noise().amplitudeGain, 2.0f);
}

} // namespace
