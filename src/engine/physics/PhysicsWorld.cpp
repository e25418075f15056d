#include "engine/physics/PhysicsWorld.h"

#include "engine/core/PerRun.h"

namespace Engine {

PhysicsWorld& PhysicsWorld::Current() {
    return PerRun<PhysicsWorld>();
}

std::uint64_t PhysicsWorld::Add(Collider& collider) {
    colliders.push_back(&collider);
    return ++lastSerial;
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(colliders, &collider);
}

void PhysicsWorld::BeginStep() {
    Triggers::StartSweeps(colliders);
}

void PhysicsWorld::FinishStep() {
    dynamics.Step(colliders);
    triggers.Step(colliders);
}

} // namespace Engine
