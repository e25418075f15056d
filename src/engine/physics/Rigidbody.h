#pragma once

#include "engine/physics/Simulation.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class ForceMode {
    Force,          ///< Newtons, for the length of one step.
    Impulse,        ///< Newton seconds.
    Acceleration,   ///< For the length of one step, whatever the mass.
    VelocityChange, ///< Whatever the mass.
};

/// Steps come as often as frames, so all three show the pose of the latest step.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

/// Every mode but `Discrete` sweeps the body along its way.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

/// The world axes that a body is held on.
struct RigidbodyConstraints {
    void Describe(Fields& fields);
    bool operator==(const RigidbodyConstraints&) const = default;

    std::array<bool, 3> freezePosition{};
    std::array<bool, 3> freezeRotation{};
};

/// Lets gravity, forces and collisions move its object, in the shape of the enabled box, sphere or capsule collider
/// on that object. It is simulated only while it has one and is not kinematic; otherwise it costs nothing.
class Rigidbody final : public Component {
public:
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value); ///< A kinematic body is moved by its transform alone, and has no velocity.
    void SetUseGravity(bool value) { Change(useGravity, value); }
    float Mass() const { return mass; }
    void SetMass(float kilograms);

    const Vec3& Velocity() const { return motion.velocity; }
    void SetVelocity(const Vec3& value);
    void SetAngularVelocity(const Vec3& radiansPerSecond); ///< Held to `maxAngularVelocity`.

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    /// Pushes away from `position`, fading to nothing at `radius` (0: no fading). `upwardsModifier` aims the push as
    /// if it came from that many metres lower.
    void AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    void Sleep() { Change(motion, {.asleep = true}); }
    void WakeUp() { Change(motion.asleep, false); }

    void SetInterpolation(RigidbodyInterpolation value) { interpolation = value; }
    void SetCollisionDetection(CollisionDetectionMode value) { Change(collisionDetection, value); }
    const RigidbodyConstraints& Constraints() const { return constraints; }
    void SetConstraints(const RigidbodyConstraints& value) { Change(constraints, value); }

    // One solver settles positions and velocities together: the body's joint gets the sum of the two counts.
    int SolverIterations() const { return solverIterations; }
    void SetSolverIterations(int count) { solverIterations = count; }
    int SolverVelocityIterations() const { return solverVelocityIterations; }
    void SetSolverVelocityIterations(int count) { solverVelocityIterations = count; }

    void Describe(Fields& fields) override;

private:
    friend class Dynamics;

    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        changed = true;
    }

    void OnEnable() override;
    void OnDisable() override;
    void Enlist();
    BodySettings Settings() const;

    float mass = 1.0f;
    float drag = 0.0f; ///< Rate at which the velocity decays, per second.
    float angularDrag = 0.05f;
    float maxAngularVelocity = 12.0f; ///< Radians a second.
    float explosionLift = 0.0f;       ///< Metres added to the upwards modifier of every explosion.
    bool isKinematic = false;
    bool useGravity = true;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetection = CollisionDetectionMode::Discrete;
    RigidbodyConstraints constraints;
    int solverIterations = 6;
    int solverVelocityIterations = 1;

    BodyMotion motion;
    bool changed = true; ///< Since the simulation last read the settings and the motion.
};

} // namespace Engine
