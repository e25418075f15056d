/*
 * Keeps a list of rigidbodies and pushes settings to them in bulk. The list comes from the content
 * or from `RefreshComponents`, and the setters loop over it with `ForEach`, which passes over
 * bodies that are gone. `ApplyAll` sends the authored fields through those same setters, and
 * derived classes join in through `OnRefresh` and `OnApply`.
 */
#include "framework/physics/RigidbodyArrayOperations.h"

#include "engine/content/Fields.h"

#include <array>
#include <stdexcept>

namespace Kestrune::Global::System {

using Engine::Rigidbody;

namespace {

// Zero passes and -1 throws. The check runs while the arguments are evaluated, so a bad count
// changes no body.
int CheckedCount(int count) {
    if (count < 0) throw std::out_of_range("count");
    return count;
}

} // namespace

std::span<const InspectorButton<RigidbodyArrayOperations>> RigidbodyArrayOperations::Buttons() {
    static constexpr std::array<InspectorButton<RigidbodyArrayOperations>, 2> buttons{
        {{"Refresh Components", &RigidbodyArrayOperations::RefreshComponents},
         {"Apply", &RigidbodyArrayOperations::ApplyAll}}};
    return buttons;
}

// A null list reads as an empty one here, so the setters quietly do nothing; only `ApplyAll` tells
// the two apart. The span points into the list and must not be kept across a refresh.
std::span<const Engine::Ref<Rigidbody>> RigidbodyArrayOperations::Rigidbodies() const {
    if (!rigidbodies) return {};
    return *rigidbodies;
}

void RigidbodyArrayOperations::RefreshComponents() {
    const auto found = Object().GetComponentsInChildren<Rigidbody>();
    // Replaces the whole list, even a null one. When no bodies are found it ends up empty, not
    // null.
    rigidbodies.emplace(found.begin(), found.end());
    OnRefresh();
}

void RigidbodyArrayOperations::ApplyAll() {
    // Both checks come before the first setter, so a throw leaves the bodies untouched.
    if (!rigidbodies) throw std::logic_error("Rigidbodies list is null! Try to refresh components.");
    if (rigidbodies->empty()) throw std::logic_error("Rigidbodies list is empty! Try to refresh components.");
    SetInterpolation(rigidbodyInterpolation);
    SetCollisionDetectionMode(collisionDetectionMode);
    SetKinematic(kinematic);
    SetGravity(useGravity);
    if (applyMassSettings) AffectMassWithMultiplier();
    if (unfreezeAllRigidbodies) UnfreezeAll();
    // Solver iterations are not part of this; `OnCreate` applies them under their own flag.
    OnApply();
}

void RigidbodyArrayOperations::SetSolverIterations(int count) {
    ForEach(Rigidbodies(), &Rigidbody::SetSolverIterations, CheckedCount(count));
}

void RigidbodyArrayOperations::SetVelocitySolverIterations(int count) {
    ForEach(Rigidbodies(), &Rigidbody::SetSolverVelocityIterations, CheckedCount(count));
}

void RigidbodyArrayOperations::SetInterpolation(Engine::RigidbodyInterpolation mode) {
    ForEach(Rigidbodies(), &Rigidbody::SetInterpolation, mode);
}

void RigidbodyArrayOperations::SetCollisionDetectionMode(Engine::CollisionDetectionMode mode) {
    ForEach(Rigidbodies(), &Rigidbody::SetCollisionDetection, mode);
}

void RigidbodyArrayOperations::SetKinematic(bool status) {
    ForEach(Rigidbodies(), &Rigidbody::SetKinematic, status);
}

void RigidbodyArrayOperations::SetGravity(bool status) {
    ForEach(Rigidbodies(), &Rigidbody::SetUseGravity, status);
}

void RigidbodyArrayOperations::AffectMassWithMultiplier() {
    const auto batch = Rigidbodies();
    if (batch.empty()) return;
    // With a total of 60, a multiplier of 1.5 and 12 bodies, each gets 1.5 * (60 / 12) = 7.5. The
    // divisor is the length of the list.
    ForEach(batch, &Rigidbody::SetMass, massMultiplier * (totalMass / static_cast<float>(batch.size())));
}

void RigidbodyArrayOperations::UnfreezeAll() {
    ForEach(Rigidbodies(), &Rigidbody::SetConstraints, Engine::RigidbodyConstraints{});
}

void RigidbodyArrayOperations::AddForce(const Engine::Vec3& direction, float force, Engine::ForceMode forceMode) {
    // The direction is not normalised, so its length scales the force: (0, 2, 0) with a force of 5
    // gives (0, 10, 0).
    ForEach(Rigidbodies(), &Rigidbody::AddForce, direction * force, forceMode);
}

void RigidbodyArrayOperations::AddExplosionForce(float force, const Engine::Vec3& position, float radius,
                                                 float upwardsMultiplier, Engine::ForceMode forceMode) {
    ForEach(Rigidbodies(), &Rigidbody::AddExplosionForce, force, position, radius, upwardsMultiplier, forceMode);
}

void RigidbodyArrayOperations::Describe(Engine::Fields& fields) {
    fields("rigidbodyInterpolation", rigidbodyInterpolation);
    fields("collisionDetectionMode", collisionDetectionMode);
    fields("kinematic", kinematic);
    fields("useGravity", useGravity);
    fields("applySolverIterations", applySolverIterations);
    fields("solverIterations", solverIterations, Engine::Above(0));
    fields("solverVelocityIterations", solverVelocityIterations, Engine::Above(0));
    fields("applyMassSettings", applyMassSettings);
    fields("totalMass", totalMass, Engine::Above(0));
    fields("massMultiplier", massMultiplier, Engine::Above(0));
    fields("unfreezeAllRigidbodies", unfreezeAllRigidbodies);
    fields("refreshOnAwake", refreshOnAwake);
    fields("applyOnAwake", applyOnAwake);
    fields("rigidbodies", rigidbodies);
}

void RigidbodyArrayOperations::OnCreate() {
    // Refreshing comes first so that the steps below work on the new list. With `applyOnAwake`
    // set, a list that is still empty makes `ApplyAll` throw.
    if (refreshOnAwake) RefreshComponents();
    if (applySolverIterations) {
        SetSolverIterations(solverIterations);
        SetVelocitySolverIterations(solverVelocityIterations);
    }
    if (applyOnAwake) ApplyAll();
}

} // namespace Kestrune::Global::System
