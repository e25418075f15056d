#include "framework/physics/RigidbodyArrayOperations.h"

#include "engine/content/Fields.h"

#include <stdexcept>

namespace Kestrune::Global::System {

using Engine::Rigidbody;

namespace {

int CheckedCount(int count) {
    if (count < 0) throw std::out_of_range("count");
    return count;
}

} // namespace

void RigidbodyArrayOperations::RefreshComponents() {
    const auto found = Object().GetComponentsInChildren<Rigidbody>();
    rigidbodies.assign(found.begin(), found.end());
    OnRefresh();
}

void RigidbodyArrayOperations::ApplyAll() {
    if (rigidbodies.empty()) throw std::logic_error("Rigidbodies list is empty! Try to refresh components.");
    SetInterpolation(rigidbodyInterpolation);
    SetCollisionDetectionMode(collisionDetectionMode);
    SetKinematic(kinematic);
    SetGravity(useGravity);
    if (applyMassSettings) AffectMassWithMultiplier();
    if (unfreezeAllRigidbodies) UnfreezeAll();
    OnApply();
}

void RigidbodyArrayOperations::SetSolverIterations(int count) {
    ForEach(rigidbodies, &Rigidbody::SetSolverIterations, CheckedCount(count));
}

void RigidbodyArrayOperations::SetVelocitySolverIterations(int count) {
    ForEach(rigidbodies, &Rigidbody::SetSolverVelocityIterations, CheckedCount(count));
}

void RigidbodyArrayOperations::SetInterpolation(Engine::RigidbodyInterpolation mode) {
    ForEach(rigidbodies, &Rigidbody::SetInterpolation, mode);
}

void RigidbodyArrayOperations::SetCollisionDetectionMode(Engine::CollisionDetectionMode mode) {
    ForEach(rigidbodies, &Rigidbody::SetCollisionDetection, mode);
}

void RigidbodyArrayOperations::SetKinematic(bool status) {
    ForEach(rigidbodies, &Rigidbody::SetKinematic, status);
}

void RigidbodyArrayOperations::SetGravity(bool status) {
    ForEach(rigidbodies, &Rigidbody::SetUseGravity, status);
}

void RigidbodyArrayOperations::AffectMassWithMultiplier() {
    if (rigidbodies.empty()) return;
    ForEach(rigidbodies, &Rigidbody::SetMass, massMultiplier * (totalMass / static_cast<float>(rigidbodies.size())));
}

void RigidbodyArrayOperations::UnfreezeAll() {
    ForEach(rigidbodies, &Rigidbody::SetConstraints, Engine::RigidbodyConstraints{});
}

void RigidbodyArrayOperations::AddForce(const Engine::Vec3& direction, float force, Engine::ForceMode forceMode) {
    ForEach(rigidbodies, &Rigidbody::AddForce, direction * force, forceMode);
}

void RigidbodyArrayOperations::AddExplosionForce(float force, const Engine::Vec3& position, float radius,
                                                 float upwardsMultiplier, Engine::ForceMode forceMode) {
    ForEach(rigidbodies, &Rigidbody::AddExplosionForce, force, position, radius, upwardsMultiplier, forceMode);
}

void RigidbodyArrayOperations::Describe(Engine::Fields& fields) {
    fields("rigidbodyInterpolation", rigidbodyInterpolation);
    fields("collisionDetectionMode", collisionDetectionMode);
    fields("kinematic", kinematic);
    fields("useGravity", useGravity);
    fields("applySolverIterations", applySolverIterations);
    fields("solverIterations", solverIterations);
    fields("solverVelocityIterations", solverVelocityIterations);
    fields("applyMassSettings", applyMassSettings);
    fields("totalMass", totalMass);
    fields("massMultiplier", massMultiplier);
    fields("unfreezeAllRigidbodies", unfreezeAllRigidbodies);
    fields("refreshOnAwake", refreshOnAwake);
    fields("applyOnAwake", applyOnAwake);
    fields("rigidbodies", rigidbodies);
}

void RigidbodyArrayOperations::OnCreate() {
    if (refreshOnAwake) RefreshComponents();
    if (applySolverIterations) {
        SetSolverIterations(solverIterations);
        SetVelocitySolverIterations(solverVelocityIterations);
    }
    if (applyOnAwake) ApplyAll();
}

} // namespace Kestrune::Global::System
