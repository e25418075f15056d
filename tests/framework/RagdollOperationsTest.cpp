/*
 * Checks the batch operations that act on all bodies, joints and colliders of a ragdoll at once.
 * Each test spawns the same small ragdoll with its own settings, then works either through what
 * happens at creation, through direct calls or through the inspector buttons found by title. The
 * lists of bodies and joints have to be gathered, at creation or by a refresh, before anything can
 * be applied to them.
 */
#include "framework/physics/RagdollOperations.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/Components.h"
#include "framework/physics/ColliderOperations.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Kestrune::Global::System {
namespace {

class BatchOperations : public testing::Test {
protected:
    /// Three bodies in use, two of them jointed, and an inactive one.
    RagdollOperations& Ragdoll(const std::string& settings) {
        // The settings are pasted between the braces of "RagdollOperations", so they must be JSON
        // members without outer braces; an empty text leaves all defaults. The third body in use
        // is the one on the root itself.
        return *stage
                    .SpawnJson(R"({"children": [
            {"components": {"Rigidbody": {"constraints": {"freezePosition": [true, false, false]}}, "BoxCollider": {},
                            "CharacterJoint": {"projectionDistance": 0.5}}},
            {"components": {"Rigidbody": {}, "SphereCollider": {}, "CharacterJoint": {"projectionDistance": 0.5}}},
            {"active": false, "components": {"Rigidbody": {}}}],
            "components": {"Rigidbody": {}, "ColliderOperations": {}, "RagdollOperations": {)" +
                               settings + "}}}")
                    .GetComponent<RagdollOperations>();
    }

    // The JSON names components of the framework, so their registration is handed to the stage as
    // its start.
    Testing::Stage stage{{.start = Orvelle::RegisterComponents}};
};

/// Presses the inspector button of that title.
template <class T>
void Press(T& component, std::string_view title) {
    const auto buttons = T::Buttons();
    const auto button = std::ranges::find(buttons, title, &InspectorButton<T>::title);
    // A failed ASSERT leaves only this function: the button is not pressed and the end iterator
    // not used, but the calling test goes on.
    ASSERT_NE(button, buttons.end()) << title;
    (component.*button->press)();
}

TEST_F(BatchOperations, ApplyTheirSwitchesAtCreation) {
    const RagdollOperations& ragdoll = Ragdoll(R"("refreshOnAwake": true, "applyOnAwake": true, "kinematic": true,
        "applyMassSettings": true, "massMultiplier": 2, "unfreezeAllRigidbodies": true,
        "applySolverIterations": true, "solverIterations": 12, "projectionDistance": 0.3)");
    ASSERT_EQ(ragdoll.Rigidbodies().size(), 3U);
    for (const Engine::Rigidbody* body : ragdoll.Rigidbodies()) {
        // The multiplier is 2, so 40 stands for a mass of 20 that the JSON does not set.
        EXPECT_EQ(body->Mass(), 40.0f);
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_EQ(body->SolverIterations(), 12);
        // The first child began with its x position frozen, so this fails for it unless the
        // constraints were cleared.
        EXPECT_EQ(body->Constraints(), Engine::RigidbodyConstraints{});
    }
    EXPECT_EQ(ragdoll.CharacterJoints().at(1)->ProjectionDistance(), 0.3f);
}

TEST_F(BatchOperations, LeaveProjectionValuesAloneUntilAskedToFixJitter) {
    RagdollOperations& ragdoll = Ragdoll(R"("refreshOnAwake": true, "applyOnAwake": true, "enableProjection": false)");
    const Engine::CharacterJoint& joint = *ragdoll.CharacterJoints().at(0);
    // Applying with projection switched off must not touch the distance from the JSON.
    EXPECT_EQ(joint.ProjectionDistance(), 0.5f);

    const int layer = Engine::Layers::NumberOf("Ragdoll");
    // Makes the layer collide with itself first, so that the last check can only pass through what
    // the fix does.
    Engine::Physics::IgnoreLayerCollision(layer, layer, false);
    ragdoll.TryFixJitterAndArtifacts();
    EXPECT_TRUE(joint.ProjectionEnabled());
    EXPECT_EQ(joint.ProjectionDistance(), 0.1f);
    EXPECT_FALSE(Engine::Physics::LayersTouch(layer, layer));
}

TEST_F(BatchOperations, RefuseAMissingOrEmptyBatchAndNegativeCounts) {
    using testing::ThrowsMessage;
    EXPECT_THROW(Ragdoll("").SetVelocitySolverIterations(-1), std::out_of_range);
    // Applies at creation without a refresh, so the list is still empty. The throw comes out of
    // the spawning itself, which is why that call is inside the lambda.
    EXPECT_THAT([&] { Ragdoll(R"("applyOnAwake": true)"); },
                ThrowsMessage<std::logic_error>("Rigidbodies list is empty! Try to refresh components."));
    // A null list is told apart from an empty one and has its own message.
    RagdollOperations& unlisted = Ragdoll(R"("rigidbodies": null)");
    EXPECT_THAT([&] { unlisted.ApplyAll(); },
                ThrowsMessage<std::logic_error>("Rigidbodies list is null! Try to refresh components."));
    // Unlike ApplyAll, this must accept the null list quietly; an exception here would fail the
    // test.
    unlisted.AffectMassWithMultiplier();
    Press(unlisted, "Refresh Components");
    EXPECT_EQ(unlisted.Rigidbodies().size(), 3U);
}

TEST_F(BatchOperations, TheRagdollsButtonsGatherApplyAndSteady) {
    RagdollOperations& ragdoll = Ragdoll(R"("kinematic": true, "enableProjection": false)");
    // Nothing is gathered at creation here, so the refresh has to come before Apply, which throws
    // on an empty list.
    Press(ragdoll, "Refresh Components");
    Press(ragdoll, "Apply");
    ASSERT_FALSE(ragdoll.Rigidbodies().empty());
    EXPECT_TRUE(ragdoll.Rigidbodies()[0]->IsKinematic());
    const Engine::CharacterJoint& joint = *ragdoll.CharacterJoints().at(0);
    EXPECT_FALSE(joint.ProjectionEnabled());
    Press(ragdoll, "Try Fix Ragdoll Jitter And Artifacts");
    EXPECT_TRUE(joint.ProjectionEnabled());
}

TEST_F(BatchOperations, SwitchAndDestroyCollidersUnderFallingBodies) {
    auto& operations = *Ragdoll("").GetComponent<ColliderOperations>();
    std::array<Engine::Collider*, 4> buffer{};
    // Steps first, so that the change and the falling bodies are taken in before counting. The two
    // colliders are the box and the sphere of the jointed children.
    const auto count = [&] {
        stage.Step();
        return Engine::Physics::OverlapSphere(Engine::Zero, 5, Engine::LayerMask::All(), buffer).size();
    };
    Press(operations, "Disable Colliders");
    EXPECT_EQ(count(), 0U);
    Press(operations, "Enable Colliders");
    EXPECT_EQ(count(), 2U);
    Press(operations, "Destroy Colliders");
    // Enabling after destroying must cope with colliders that are gone and must not bring them
    // back.
    Press(operations, "Enable Colliders");
    EXPECT_EQ(count(), 0U);
}

} // namespace
} // namespace Kestrune::Global::System
