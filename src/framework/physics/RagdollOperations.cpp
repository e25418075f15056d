/*
 * Adds character joints to the rigidbody batch. A refresh or an apply starts in the base class,
 * which handles the bodies and then calls `OnRefresh` or `OnApply` here for the joints. The joint
 * setters go through `ForEach`, so joints that no longer exist are skipped and an empty list does
 * nothing.
 */
#include "framework/physics/RagdollOperations.h"

#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"

#include <array>

namespace Kestrune::Global::System {

using Engine::CharacterJoint;

std::span<const InspectorButton<RagdollOperations>> RagdollOperations::Buttons() {
    const auto batch = RigidbodyArrayOperations::Buttons();
    // Entries 0 and 1 rely on the base offering two buttons. Its member pointers convert to
    // pointers to members of this class.
    static const std::array<InspectorButton<RagdollOperations>, 3> buttons{
        {{batch[0].title, batch[0].press},
         {batch[1].title, batch[1].press},
         {"Try Fix Ragdoll Jitter And Artifacts", &RagdollOperations::TryFixJitterAndArtifacts}}};
    return buttons;
}

void RagdollOperations::SetProjectionStatus(bool status) {
    ForEach(characterJoints, &CharacterJoint::SetProjectionEnabled, status);
}

void RagdollOperations::SetPreprocessingStatus(bool status) {
    ForEach(characterJoints, &CharacterJoint::SetPreprocessingEnabled, status);
}

void RagdollOperations::SetProjectionDistance(float distance) {
    ForEach(characterJoints, &CharacterJoint::SetProjectionDistance, distance);
}

void RagdollOperations::SetProjectionAngle(float angle) {
    ForEach(characterJoints, &CharacterJoint::SetProjectionAngle, angle);
}

// Works on the bodies alone, through the base setters; the joints keep their settings.
void RagdollOperations::EnableRagdoll() {
    DisableKinematic();
    EnableGravity();
}

void RagdollOperations::DisableRagdoll() {
    EnableKinematic();
    DisableGravity();
}

// Sets the joints directly and leaves the authored fields as they are, so a later `ApplyAll` puts
// the authored values back.
void RagdollOperations::TryFixJitterAndArtifacts() {
    EnableProjection();
    EnablePreprocessing();
    SetProjectionDistance(DefaultProjectionDistance);
    SetProjectionAngle(DefaultProjectionAngle);
    // A negative number means that there is no such layer. The ignore rule names only the layer,
    // so it covers every object on it, not just this ragdoll.
    if (const int layer = Engine::Layers::NumberOf(ragdollLayer); layer >= 0) {
        Engine::Physics::IgnoreLayerCollision(layer, layer);
    }
}

void RagdollOperations::Describe(Engine::Fields& fields) {
    RigidbodyArrayOperations::Describe(fields);
    fields("ragdollLayer", ragdollLayer);
    fields("enableProjection", enableProjection);
    fields("enablePreprocessing", enablePreprocessing);
    fields("projectionDistance", projectionDistance, Engine::AtLeast(0));
    fields("projectionAngle", projectionAngle, Engine::Between(0, 180));
    fields("characterJoints", characterJoints);
}

void RagdollOperations::OnRefresh() {
    const auto found = Object().GetComponentsInChildren<CharacterJoint>();
    characterJoints.assign(found.begin(), found.end());
}

void RagdollOperations::OnApply() {
    SetProjectionStatus(enableProjection);
    SetPreprocessingStatus(enablePreprocessing);
    // With projection off, the joints keep the distance and angle they already had.
    if (!enableProjection) return;
    SetProjectionDistance(projectionDistance);
    SetProjectionAngle(projectionAngle);
}

} // namespace Kestrune::Global::System
