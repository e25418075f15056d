#include "framework/physics/RagdollOperations.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/Components.h"
#include "framework/physics/ColliderOperations.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace Kestrune::Global::System {
namespace {

class BatchOperations : public testing::Test {
protected:
    /// Three bodies in use, two of them jointed, and an inactive one.
    RagdollOperations& Ragdoll(const std::string& settings) {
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

    Testing::Stage stage{{.start = Orvelle::RegisterComponents}};
};

TEST_F(BatchOperations, ApplyTheirSwitchesAtCreation) {
    const RagdollOperations& ragdoll = Ragdoll(R"("refreshOnAwake": true, "applyOnAwake": true, "kinematic": true,
        "applyMassSettings": true, "massMultiplier": 2, "unfreezeAllRigidbodies": true,
        "applySolverIterations": true, "solverIterations": 12, "projectionDistance": 0.3)");
    ASSERT_EQ(ragdoll.Rigidbodies().size(), 3U);
    for (const Engine::Rigidbody* body : ragdoll.Rigidbodies()) {
        EXPECT_EQ(body->Mass(), 40.0f);
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_EQ(body->SolverIterations(), 12);
        EXPECT_EQ(body->Constraints(), Engine::RigidbodyConstraints{});
    }
    EXPECT_EQ(ragdoll.CharacterJoints().at(1)->ProjectionDistance(), 0.3f);
}

TEST_F(BatchOperations, LeaveProjectionValuesAloneUntilAskedToFixJitter) {
    RagdollOperations& ragdoll = Ragdoll(R"("refreshOnAwake": true, "applyOnAwake": true, "enableProjection": false)");
    const Engine::CharacterJoint& joint = *ragdoll.CharacterJoints().at(0);
    EXPECT_EQ(joint.ProjectionDistance(), 0.5f);

    const int layer = Engine::Layers::NumberOf("Ragdoll");
    Engine::Physics::IgnoreLayerCollision(layer, layer, false);
    ragdoll.TryFixJitterAndArtifacts();
    EXPECT_TRUE(joint.ProjectionEnabled());
    EXPECT_EQ(joint.ProjectionDistance(), 0.1f);
    EXPECT_FALSE(Engine::Physics::LayersTouch(layer, layer));
}

TEST_F(BatchOperations, RefuseAnEmptyBatchAndNegativeCounts) {
    EXPECT_THROW(Ragdoll("").SetVelocitySolverIterations(-1), std::out_of_range);
    EXPECT_THROW(Ragdoll(R"("applyOnAwake": true)"), std::logic_error);
}

TEST_F(BatchOperations, SwitchAndDestroyCollidersUnderFallingBodies) {
    auto& operations = *Ragdoll("").GetComponent<ColliderOperations>();
    std::array<Engine::Collider*, 4> buffer{};
    const auto count = [&] {
        stage.Step();
        return Engine::Physics::OverlapSphere(Engine::Zero, 5, Engine::LayerMask::All(), buffer).size();
    };
    operations.DisableColliders();
    EXPECT_EQ(count(), 0U);
    operations.EnableColliders();
    EXPECT_EQ(count(), 2U);
    operations.DestroyColliders();
    operations.EnableColliders();
    EXPECT_EQ(count(), 0U);
}

} // namespace
} // namespace Kestrune::Global::System
