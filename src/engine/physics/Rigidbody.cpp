/*
 * Holds a body's settings and motion and marks them as changed, for the simulation to read later.
 * Forces become a change of velocity at once, so several in one step add up in `motion`. `Enlist`
 * tells the physics world whether the body is to be simulated, and runs again whenever enabling or
 * the kinematic flag changes.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/content/Fields.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float LeastMass = 0.001f; ///< Bullet takes a body without mass for a fixed one.

Vec3 Freedom(const std::array<bool, 3>& frozen) {
    return {!frozen[0], !frozen[1], !frozen[2]};
}

} // namespace

void RigidbodyConstraints::Describe(Fields& fields) {
    fields("freezePosition", freezePosition);
    fields("freezeRotation", freezeRotation);
}

void Rigidbody::SetKinematic(bool value) {
    // `exchange` gives the old value, so setting the same one again leaves the motion alone.
    if (std::exchange(isKinematic, value) == value) return;
    Change(motion, {});
    Enlist();
}

void Rigidbody::SetMass(float kilograms) {
    Change(mass, std::max(kilograms, LeastMass));
}

void Rigidbody::SetVelocity(const Vec3& value) {
    if (isKinematic) return;
    motion.velocity = value;
    // Also sets `changed`, without which the velocity written directly above would go unnoticed.
    WakeUp();
}

void Rigidbody::SetAngularVelocity(const Vec3& radiansPerSecond) {
    if (isKinematic) return;
    // Shortens the spin but keeps its axis: with a limit of 12, a spin of 20 becomes 12.
    motion.angularVelocity = MoveTowards(Zero, radiansPerSecond, maxAngularVelocity);
    WakeUp();
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    const bool lastsAStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool meetsMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    // With a step of 0.02 s and a mass of 2, a `Force` of 10 adds 0.1 m/s and an `Impulse` of 10
    // adds 5. A kinematic body ignores both, because `SetVelocity` returns early.
    SetVelocity(motion.velocity + force * (lastsAStep ? Time::FixedDelta : 1.0f) / (meetsMass ? mass : 1.0f));
}

void Rigidbody::AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const auto* collider = GetComponent<ConvexCollider>();
    const Vec3 away = GetTransform().TransformPoint(collider ? collider->Center() : Zero) - position;
    // At 1 m from a blast of radius 4 the share is 0.75; from 4 m on it is 0 or less and nothing
    // happens.
    const float share = radius > 0.0f ? 1.0f - Length(away) / radius : 1.0f;
    if (share <= 0.0f) return;
    const Vec3 direction = Normalized(away + Up * (upwardsModifier + explosionLift));
    // A blast right at the centre may leave no direction to push in, so it pushes up.
    AddForce((direction == Zero ? Up : direction) * (force * share), mode);
}

void Rigidbody::Describe(Fields& fields) {
    fields("mass", mass, AtLeast(LeastMass));
    fields("drag", drag, AtLeast(0));
    fields("angularDrag", angularDrag, AtLeast(0));
    fields("maxAngularVelocity", maxAngularVelocity, AtLeast(0));
    fields("explosionLift", explosionLift);
    fields("isKinematic", isKinematic);
    fields("useGravity", useGravity);
    fields("interpolation", interpolation);
    fields("collisionDetection", collisionDetection);
    fields("constraints", constraints);
    fields("solverIterations", solverIterations, Above(0));
    fields("solverVelocityIterations", solverVelocityIterations, Above(0));
}

void Rigidbody::OnEnable() {
    Enlist();
}

void Rigidbody::OnDisable() {
    // Enabled again, the body starts from rest.
    Change(motion, {});
    Enlist();
}

void Rigidbody::Enlist() {
    PhysicsWorld::Current().SetDynamic(*this, IsActiveAndEnabled() && !isKinematic);
}

BodySettings Rigidbody::Settings() const {
    return {.mass = mass,
            .gravity = useGravity ? PhysicsSettings::Current().Gravity() : Zero,
            .drag = drag,
            .angularDrag = angularDrag,
            .freeToMove = Freedom(constraints.freezePosition),
            .freeToTurn = Freedom(constraints.freezeRotation),
            .continuous = collisionDetection != CollisionDetectionMode::Discrete};
}

} // namespace Engine
