#pragma once

#include "engine/physics/CharacterJoint.h"
#include "framework/physics/RigidbodyArrayOperations.h"

#include <string>

namespace Kestrune::Global::System {

/// A batch of rigidbodies together with the joints between them.
class RagdollOperations final : public RigidbodyArrayOperations {
public:
    static constexpr float DefaultProjectionDistance = 0.1f; ///< Metres.
    static constexpr float DefaultProjectionAngle = 180.0f;  ///< Degrees.

    /// Those of any batch, then its own.
    static std::span<const InspectorButton<RagdollOperations>> Buttons();

    const std::vector<Engine::Ref<Engine::CharacterJoint>>& CharacterJoints() const { return characterJoints; }

    void SetProjectionStatus(bool status);
    void EnableProjection() { SetProjectionStatus(true); }
    void DisableProjection() { SetProjectionStatus(false); }

    void SetPreprocessingStatus(bool status);
    void EnablePreprocessing() { SetPreprocessingStatus(true); }
    void DisablePreprocessing() { SetPreprocessingStatus(false); }

    void SetProjectionDistance(float distance);
    void SetProjectionAngle(float angle);

    void EnableRagdoll();
    void DisableRagdoll();
    /// Gives the joints their steadiest settings and keeps the limbs from colliding with one another.
    void TryFixJitterAndArtifacts();

    void Describe(Engine::Fields& fields) override;

private:
    void OnRefresh() override;
    void OnApply() override;

    std::string ragdollLayer = "Ragdoll";
    bool enableProjection = true;
    bool enablePreprocessing = true;
    float projectionDistance = DefaultProjectionDistance;
    float projectionAngle = DefaultProjectionAngle;
    std::vector<Engine::Ref<Engine::CharacterJoint>> characterJoints;
};

} // namespace Kestrune::Global::System
