/*
 * Checks where a CameraBrain puts the camera as virtual cameras follow, blend and shake. Play
 * follows the hero with damping and Close takes the pose of Stall; the tests change priorities,
 * positions or noise, step the stage and read the pose of Eye.
 */
#include "engine/render/Camera.h"
#include "engine/render/rig/CameraBrain.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class CameraRig : public testing::Test {
protected:
    CameraRig() {
        stage.SpawnJson(
            R"({"children": [{"name": "Hero"}, {"name": "Stall", "position": [20, 2, 0], "rotation": [10, 90, 0]},
            {"name": "Eye", "components": {"Camera": {}, "CameraBrain": {}}},
            {"name": "Play", "components": {"VirtualCamera":
                {"priority": 1, "follow": "Hero", "lookAt": "Hero", "offset": [0, 10, -10], "damping": 1}}},
            {"name": "Close", "components": {"VirtualCamera":
                {"follow": "Stall", "lookAt": "Stall", "takesTargetPose": true, "fieldOfView": 50, "blendTime": 1}}}]})");
        stage.Step();
    }

    Transform& Place(std::string_view name) { return stage.Find(name).GetTransform(); }

    Testing::Stage stage;
};

TEST_F(CameraRig, FollowsWithoutTurningAndCutsWhenTheBrainIsEnabledAgain) {
    Place("Hero").SetPosition({10, 0, 0});
    stage.Run(0.5f);
    // A damping of 1 that leaves a hundredth of the gap after a second leaves a tenth after half a
    // second: 10 * 0.9 = 9.
    EXPECT_NEAR(Place("Eye").Position().x, 9.0f, 0.1f);
    EXPECT_LT(Distance(Place("Eye").Forward(), Normalized({0, -1, 1})), 1e-4f);

    Place("Hero").SetPosition({-50, 0, 0});
    stage.Find<CameraBrain>("Eye").SetEnabled(false);
    stage.Find<CameraBrain>("Eye").SetEnabled(true);
    stage.Step();
    EXPECT_EQ(Place("Eye").Position(), Vec3(-50, 10, -10));
}

TEST_F(CameraRig, BlendsToTheHighestPriorityAndTurnsBackWithoutAJump) {
    auto& close = stage.Find<VirtualCamera>("Close");
    close.SetPriority(2);
    stage.Step(30);
    // Half of the blend time of 1 second has passed, so the eye is halfway to x = 20. Turning back
    // must start from there and not from either end.
    EXPECT_NEAR(Place("Eye").Position().x, 10.0f, 0.01f);
    close.SetPriority(0);
    stage.Step();
    EXPECT_NEAR(Place("Eye").Position().x, 10.0f, 0.1f);

    close.SetPriority(2);
    stage.Run(1.1f);
    EXPECT_EQ(Place("Eye").Position(), Place("Stall").Position());
    EXPECT_LT(Distance(Place("Eye").Forward(), Place("Stall").Forward()), 1e-4f);
    EXPECT_EQ(Camera::Main()->FieldOfView(), 50.0f);
}

TEST_F(CameraRig, ShakeLeavesNoTrace) {
    const Vec3 still = Place("Eye").Position();
    NoiseChannel& noise = stage.Find<VirtualCamera>("Play").Noise();
    noise.amplitudeGain = 2.0f;
    stage.Step(7);
    EXPECT_GT(Distance(Place("Eye").Position(), still), 0.01f);
    noise.amplitudeGain = 0.0f;
    stage.Step();
    // Exactly equal, because the shake must not feed into the damped position, where a remainder
    // of it would stay behind.
    EXPECT_EQ(Place("Eye").Position(), still);
}

} // namespace
} // namespace Engine
