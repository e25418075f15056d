#pragma once

#include "engine/navigation/Steering.h"
#include "engine/navigation/WalkableMesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// While enabled, keeps its object on the navigation mesh, at the height of the true ground, and walks it to its
/// destination around the other agents. Moved from outside, it slides along the mesh's edge. Nobody ever pushes it.
/// Switching it on and off costs nothing; switching it off drops the destination.
class NavMeshAgent final : public Component {
public:
    float Speed() const { return speed; }
    void SetSpeed(float metresPerSecond) { speed = metresPerSecond; }
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed = degreesPerSecond; }
    void SetAcceleration(float value) { acceleration = value; }
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float metres) { stoppingDistance = metres; }

    /// A stopped agent brakes, and keeps its destination.
    void SetStopped(bool value) { stopped = value; }

    /// Cheap enough for every frame; ignored while disabled. It goes as near to `point` as the mesh allows, less the
    /// stopping distance, for which `stopWithin` stands in on this trip: 0 takes it all the way.
    void SetDestination(const Vec3& point, std::optional<float> stopWithin = std::nullopt);
    bool HasPath() const { return destination.has_value(); }
    void ResetPath();

    /// Of its own walking; zero while disabled.
    Vec3 Velocity() const { return IsActiveAndEnabled() ? velocity : Zero; }

    /// Puts it on the mesh at or near `point`, at rest and without a destination. False when no mesh is there.
    bool Warp(const Vec3& point);
    /// Answered from where it stands, enabled or not.
    bool IsOnNavMesh() const;

    void Describe(Fields& fields) override;

private:
    friend class NavigationWorld;

    /// The next stretch of the way.
    struct Leg {
        Vec3 heading = Zero;    ///< Level, of length 1.
        float remaining = 0.0f; ///< Metres to the end of the path, or to a corner far enough not to matter.
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Vec3 Feet() const;
    Footprint CurrentFootprint() const;
    void Move(const WalkableMesh& mesh, std::span<const Footprint> crowd);
    bool FindFooting(const WalkableMesh& mesh);
    void Walk(const WalkableMesh& mesh, std::span<const Footprint> crowd, float seconds);
    Leg NextLeg(const WalkableMesh& mesh);
    Vec3 WantedVelocity(const Leg& leg, std::span<const Footprint> crowd, float seconds) const;
    void Turn(float seconds);
    void Place(const WalkableMesh& mesh);

    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float acceleration = 8.0f; ///< Metres a second, each second.
    float stoppingDistance = 0.0f;
    float radius = 0.5f;        ///< Of the room that other agents leave it.
    float baseOffset = 0.0f;    ///< Metres that it hovers over the ground.
    bool updateRotation = true; ///< Turns to face the way it walks.
    bool avoidance = true;      ///< Steers around other agents.

    bool stopped = false;
    std::optional<Vec3> destination;
    std::optional<float> tripStoppingDistance;
    Vec3 velocity = Zero;
    std::optional<double> disabledAt;

    unsigned meshVersion = 0; ///< Of the mesh that `footing` and `corridor` belong to.
    MeshPoint footing;
    std::optional<Vec3> placedAt; ///< Where it last put its transform; empty after being disabled.
    Corridor corridor;
    PolygonId goalPolygon = 0;
};

} // namespace Engine
