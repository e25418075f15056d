/*
 * Keeps the collider list and the trigger tracking in step. In a step, trigger sweeps start first,
 * then the bodies move, and triggers are worked out last, from where the bodies ended up.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Transform.h"

namespace Engine {

PhysicsWorld& PhysicsWorld::Current() {
    return PerRun<PhysicsWorld>();
}

std::uint64_t PhysicsWorld::Add(Collider& collider) {
    colliders.push_back(&collider);
    Transform::AddMoveListener(&PhysicsWorld::HearMove);
    triggers.Join(collider);
    // Counts from 1, so 0 is never given.
    return ++lastSerial;
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(colliders, &collider);
    triggers.Leave(collider);
}

void PhysicsWorld::BeginStep() {
    triggers.StartSweeps();
}

void PhysicsWorld::FinishStep() {
    dynamics.Step(colliders);
    triggers.Step();
}

} // namespace Engine
