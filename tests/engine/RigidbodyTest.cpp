/*
 * Drops, pushes and joins bodies on a simulated stage and measures where they end up. The helpers
 * spawn the ground, a grenade or a shot enemy; nothing moves until the stage is stepped, so
 * starting poses and forces are set before that. Expected speeds rest on a step of 1/60 second.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Collider.h"
#include "support/Stage.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

class Bodies : public testing::Test {
protected:
    // The quad is turned to lie flat and has no thickness, so a body that skips past it in one
    // step is not caught from below.
    void LayGround() {
        stage.SpawnJson(R"({"layer": "Ground", "rotation": [90, 0, 0], "scale": 40,
                            "components": {"MeshCollider": {"mesh": "primitives/quad"}}})");
    }

    Rigidbody& Grenade() {
        return *stage
                    .SpawnJson(R"({"layer": "Debris", "position": [0, 3, 0], "components": {
            "SphereCollider": {"radius": 0.2}, "Rigidbody": {"mass": 2, "collisionDetection": "Continuous"}}})")
                    .GetComponent<Rigidbody>();
    }

    /// An enemy shot in the chest from the front.
    Transform& Kill(const char* model, const char* ragdoll) {
        // The doubled braces are fmt's way to write a literal one.
        SceneObject& enemy = stage.SpawnJson(
            fmt::format(R"({{"model": "models/enemies/{}", "mixins": ["ragdolls/{}"]}})", model, ragdoll));
        // Every bone with a Rigidbody must have a Collider on the same object, since the pointer
        // is used unchecked.
        for (Rigidbody* bone : enemy.GetComponentsInChildren<Rigidbody>()) {
            bone->SetKinematic(false);
            bone->SetUseGravity(true);
            bone->GetComponent<Collider>()->SetEnabled(true);
            // The blast is in front, at z = 1.5, and so drives the body towards negative z.
            bone->AddExplosionForce(700, {0.2f, 1, 1.5f}, 10);
        }
        return enemy.GetTransform();
    }

    Testing::Stage stage;
};

TEST_F(Bodies, LandOnThinGroundAndObeyTheirTransformsAgainWhenKinematic) {
    LayGround();
    Rigidbody& grenade = Grenade();
    Transform& transform = grenade.GetTransform();
    // At 60 metres a second the grenade covers a metre in each step, more than its own width of
    // 0.4. Continuous detection is what stops it at the ground, where its centre rests one radius
    // up.
    grenade.SetVelocity({0, -60, 0});
    stage.Run(1);
    EXPECT_NEAR(transform.Position().y, 0.2f, 0.05f);

    transform.SetPosition({5, 3, 0});
    stage.Step();
    EXPECT_LT(Distance(transform.Position(), {5, 3, 0}), 0.05f);
    grenade.SetKinematic(true);
    const Vec3 held = transform.Position();
    stage.Run(1);
    EXPECT_EQ(transform.Position(), held);
}

TEST_F(Bodies, TakeForcesByTheirMode) {
    for (const auto& [mode, speed] : {std::pair(ForceMode::Force, 0.5f),
                                      {ForceMode::Impulse, 30.0f},
                                      {ForceMode::Acceleration, 1.0f},
                                      {ForceMode::VelocityChange, 60.0f}}) {
        Rigidbody& body = Grenade();
        // The grenade is 5 away with a reach of 10, so half of 120 arrives: 60. With a mass of 2,
        // Force gives 60 / 2 / 60 = 0.5, Impulse 60 / 2 = 30, Acceleration 60 / 60 = 1 and
        // VelocityChange 60.
        body.AddExplosionForce(120, {-5, 3, 0}, 10, 0, mode);
        // 11 away and so out of reach: it must add nothing.
        body.AddExplosionForce(120, {11, 3, 0}, 10, 0, mode);
        stage.Step();
        EXPECT_NEAR(body.Velocity().x, speed, 0.001f);
    }
}

TEST_F(Bodies, BendAJointOnlyTheWayItsLimitsAllow) {
    for (const auto& [limits, bend] : {std::pair("[0, 60]", 60.0f), {"[-60, 0]", 0.0f}}) {
        // Its weight, out in front, turns the arm the positive way about x.
        SceneObject& post = stage.SpawnJson(fmt::format(R"({{"components": {{"BoxCollider": {{}},
            "Rigidbody": {{"constraints": {{"freezePosition": [true, true, true], "freezeRotation": [true, true, true]}}}}}},
            "children": [{{"name": "Arm", "components": {{"SphereCollider": {{"center": [0, 0, 1]}},
                "Rigidbody": {{"angularDrag": 2}}, "CharacterJoint": {{"twistLimits": {}}}}}}}]}})",
                                                        limits));
        // Long enough for the arm to swing to its limit and for the drag to calm it.
        stage.Run(3);
        EXPECT_NEAR(SignedAngle(Forward, post.GetTransform().Find("Arm")->Forward(), Right), bend, 3.0f) << limits;
    }
}

TEST_F(Bodies, TumbleAsRagdollsAndLieStillInOnePieceWithinTwoSeconds) {
    LayGround();
    for (const auto& [model, ragdoll] : {std::pair("pistol", "humanoid"), {"boss_melee", "giant"}}) {
        SCOPED_TRACE(model);
        const Transform& enemy = Kill(model, ragdoll);
        const Transform& head = *enemy.Find("Head");
        // Taken before the first step, while the enemy still stands. The head's local position may
        // hardly change afterwards, or the joint has come apart.
        const Vec3 neck = head.LocalPosition();
        const float standing = head.Position().y;
        stage.Run(2);
        EXPECT_LT(head.Position().z, -1.5f);
        EXPECT_GT(head.Position().z, -6.0f);
        EXPECT_GT(head.Position().y, 0.0f);
        EXPECT_LT(head.Position().y, standing * 0.4f);
        EXPECT_LT(Distance(head.LocalPosition(), neck), 0.05f);
        EXPECT_LT(Length(head.GetComponent<Rigidbody>()->Velocity()), 0.5f);
    }
}

TEST_F(Bodies, FallTheSameWayInEveryRun) {
    const auto fall = [&] {
        // Both falls must begin from the same fresh state, since the positions are compared
        // exactly, with no tolerance.
        stage.Restart();
        LayGround();
        const Transform& enemy = Kill("pistol", "humanoid");
        stage.Run(1);
        return enemy.Find("LeftHand")->Position();
    };
    EXPECT_EQ(fall(), fall());
}

} // namespace
} // namespace Engine
