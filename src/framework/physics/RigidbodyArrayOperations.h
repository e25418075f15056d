#pragma once

#include "engine/physics/Rigidbody.h"
#include "framework/physics/InspectorButton.h"

#include <optional>
#include <span>
#include <vector>

namespace Kestrune::Global::System {

/// Applies one set of physics settings to all the rigidbodies on and below its object.
class RigidbodyArrayOperations : public Engine::Component {
public:
    using Batch = std::vector<Engine::Ref<Engine::Rigidbody>>;

    static std::span<const InspectorButton<RigidbodyArrayOperations>> Buttons();

    std::span<const Engine::Ref<Engine::Rigidbody>> Rigidbodies() const;

    /// Collects the bodies on active objects.
    void RefreshComponents();
    /// Gives every body the authored settings. Throws `std::logic_error` when there is no list, which the content
    /// can say with null, or an empty one.
    void ApplyAll();

    // Both throw `std::out_of_range` for a negative count.
    void SetSolverIterations(int count);
    void SetVelocitySolverIterations(int count);

    void SetInterpolation(Engine::RigidbodyInterpolation mode);
    void Interpolate() { SetInterpolation(Engine::RigidbodyInterpolation::Interpolate); }
    void Extrapolate() { SetInterpolation(Engine::RigidbodyInterpolation::Extrapolate); }
    void DisableInterpolation() { SetInterpolation(Engine::RigidbodyInterpolation::None); }

    void SetCollisionDetectionMode(Engine::CollisionDetectionMode mode);
    void SetDiscreteMode() { SetCollisionDetectionMode(Engine::CollisionDetectionMode::Discrete); }
    void SetContinuousMode() { SetCollisionDetectionMode(Engine::CollisionDetectionMode::Continuous); }
    void SetContinuousDynamicMode() { SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic); }
    void SetContinuousSpeculativeMode() {
        SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousSpeculative);
    }

    void SetKinematic(bool status);
    void EnableKinematic() { SetKinematic(true); }
    void DisableKinematic() { SetKinematic(false); }

    void SetGravity(bool status);
    void EnableGravity() { SetGravity(true); }
    void DisableGravity() { SetGravity(false); }

    /// Shares `totalMass` times `massMultiplier` evenly among the bodies.
    void AffectMassWithMultiplier();
    void UnfreezeAll();
    void AddForce(const Engine::Vec3& direction, float force, Engine::ForceMode forceMode);
    void AddExplosionForce(float force, const Engine::Vec3& position, float radius, float upwardsMultiplier,
                           Engine::ForceMode forceMode);

    void Describe(Engine::Fields& fields) override;

protected:
    virtual void OnRefresh() {}
    virtual void OnApply() {}

    /// Calls the operation on each of the components that still exists.
    template <class Batch, class Operation, class... Arguments>
    static void ForEach(const Batch& batch, Operation operation, const Arguments&... arguments) {
        for (const auto& reference : batch) {
            if (auto* component = reference.Get()) (component->*operation)(arguments...);
        }
    }

private:
    void OnCreate() override;

    Engine::RigidbodyInterpolation rigidbodyInterpolation = Engine::RigidbodyInterpolation::None;
    Engine::CollisionDetectionMode collisionDetectionMode = Engine::CollisionDetectionMode::Discrete;
    bool kinematic = false;
    bool useGravity = true;
    bool applySolverIterations = false; ///< At creation.
    int solverIterations = 6;
    int solverVelocityIterations = 1;
    bool applyMassSettings = false;
    float totalMass = 60.0f; ///< Kilograms.
    float massMultiplier = 1.0f;
    bool unfreezeAllRigidbodies = false;
    bool refreshOnAwake = false;
    bool applyOnAwake = false;
    std::optional<Batch> rigidbodies = Batch();
};

} // namespace Kestrune::Global::System
