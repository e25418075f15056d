/*
 * Carries an item to a target that may itself be moving. Initialize resets the flight and shows
 * the item; each UpdateMovement call then waits out the delay, speeds up, steps and tests for
 * arrival, and Arrive ends the flight once. Park is the other use: it shows an item at rest under
 * a parent.
 */
#include "gameplay/zones/Mover.h"

#include "engine/content/Fields.h"
#include "gameplay/zones/Hop.h"

namespace Skyhaul {
namespace {

constexpr float ArrivalDistance = 0.1f;

} // namespace

void Mover::Describe(Engine::Fields& fields) {
    fields("speed", speed, Engine::AtLeast(0));
    fields("maxSpeed", maxSpeed, Engine::AtLeast(0));
    fields("acceleration", acceleration, Engine::AtLeast(0));
    fields("maxDistance", maxDistance, Engine::AtLeast(0));
    fields("hop", hop);
}

void Mover::Initialize(Engine::Transform& target, float delay) {
    GetTransform().SetParent(nullptr);
    SetLocalScale(Engine::One);
    targetPoint = &target;
    delayBeforeMove = delay;
    delayTimer = 0.0f;
    isMoving = false;
    wasOnTarget = false;
    hasReachedTarget = false;
    Object().SetActive(true);
    OnLaunched();
}

void Mover::Initialize(const Engine::Vec3& startPosition, const Engine::Quat& rotation, Engine::Transform& target,
                       float delay) {
    Initialize(target, delay);
    // OnLaunched has already run by now, so it still sees the item at its old place.
    GetTransform().SetPositionAndRotation(startPosition, rotation);
}

void Mover::UpdateMovement(float deltaTime) {
    if (hasReachedTarget) return;
    delayTimer += deltaTime;

    const Engine::Vec3 position = GetTransform().Position();
    const Engine::Vec3 target = targetPoint->Position();
    const float distance = Engine::Distance(position, target);
    // Checked even during the delay. A target too far off counts as reached, so the item still
    // gets its OnReachedTarget unless it is worthless.
    if (distance > maxDistance || IsWorthless()) return Arrive();

    if (!isMoving) {
        if (delayTimer < delayBeforeMove) return;
        isMoving = true;
        if (hop) hop->Play();
    }
    speed = std::min(speed + acceleration * deltaTime, maxSpeed);
    GetTransform().SetPosition(Engine::MoveTowards(position, target, speed * deltaTime));
    // The second test is for a hero who runs farther each frame than the first allows.
    if (distance < ArrivalDistance || wasOnTarget) return Arrive();
    // Set when this step covered the whole distance. At speed 10 and a frame of 0.02 s the step is
    // 0.2, so from 0.15 away the next call arrives, wherever the target has gone.
    wasOnTarget = distance <= speed * deltaTime;
}

void Mover::Arrive() {
    hasReachedTarget = true;
    if (IsWorthless()) return Dispose();
    OnReachedTarget();
}

void Mover::SetPositionAndParent(const Engine::Vec3& localPosition, const Engine::Quat& localRotation,
                                 Engine::Transform& parent) {
    GetTransform().SetParent(&parent, false);
    GetTransform().SetLocalPosition(localPosition);
    GetTransform().SetLocalRotation(localRotation);
}

void Mover::Park(const Engine::Vec3& position, const Engine::Quat& rotation, Engine::Transform& parent) {
    GetTransform().SetParent(&parent, false);
    // These are world values, unlike the local ones SetPositionAndParent takes.
    GetTransform().SetPositionAndRotation(position, rotation);
    SetLocalScale(Engine::One);
    Object().SetActive(true);
}

void Mover::Dispose() {
    Object().SetActive(false);
    GetTransform().SetParent(nullptr, false);
}

} // namespace Skyhaul
