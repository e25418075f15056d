/*
 * Carries the scene into the simulation and back once per step. Step first admits or dismisses
 * bodies according to their colliders and reads changes made to the scene, then mirrors the solids
 * they may touch, runs the simulation, projects joints and writes poses and motion back. The list
 * of bodies stays sorted by depth, because writing a parent's transform also moves its children.
 * Joints hold plain pointers to simulated bodies, so they have to go before either body does.
 */
#include "engine/physics/Dynamics.h"

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Engine {
namespace {

int DepthOf(const Transform& transform) {
    return transform.Parent() ? DepthOf(*transform.Parent()) + 1 : 0;
}

LayerMask TouchedBy(const Collider& collider) {
    // A body whose collider is a trigger touches nothing, and no solids are mirrored for its sake.
    return collider.IsTrigger() ? LayerMask{} : PhysicsSettings::Current().TouchedBy(collider.Object().Layer());
}

} // namespace

void Dynamics::SetDynamic(Rigidbody& rigidbody, bool dynamic) {
    const auto listed = std::ranges::find(bodies, &rigidbody, &Body::rigidbody);
    if (dynamic && listed == bodies.end()) {
        // The depth is taken once, on listing. Among depths 0, 1, 1, 3 a new 1 goes in front of
        // the 3, after its equals.
        const int depth = DepthOf(rigidbody.GetTransform());
        bodies.insert(std::ranges::upper_bound(bodies, depth, {}, &Body::depth),
                      {&rigidbody, depth, rigidbody.GetComponent<ConvexCollider>()});
    } else if (!dynamic && listed != bodies.end()) {
        // Erasing alone would leave joints that point to the destroyed body.
        Dismiss(*listed);
        bodies.erase(listed);
    }
}

void Dynamics::Step(std::span<Collider* const> colliders) {
    if (bodies.empty()) return;
    if (!simulation) simulation = std::make_unique<Simulation>();
    ++stepCount;

    for (Body& body : bodies) {
        const bool shaped = body.collider && body.collider->IsActiveAndEnabled();
        // Admitting comes before reading, so a new body gets its settings and motion in the same
        // step.
        if (shaped && !body.simulated) Admit(body);
        if (!shaped && body.simulated) Dismiss(body);
        if (body.simulated) ReadScene(body);
    }
    // Has to follow the loop above, since it asks which bodies are simulated.
    MirrorSolids(colliders);

    simulation->Step(Time::FixedDelta);

    for (const Joint& joint : joints) {
        const CharacterJoint* component = joint.component;
        // The component may be gone while its simulated joint remains.
        if (component && component->ProjectionEnabled()) joint.simulated->Project(component->ProjectionDistance());
    }
    for (Body& body : bodies) {
        if (body.simulated) WriteScene(body);
    }
}

std::unique_ptr<SimulatedBody> Dynamics::Mirror(const Collider& collider, bool dynamic) {
    return std::make_unique<SimulatedBody>(*simulation, collider.WorldShape(), dynamic,
                                           LayerMask::Of(collider.Object().Layer()).bits, TouchedBy(collider).bits);
}

void Dynamics::Admit(Body& body) {
    body.simulated = Mirror(*body.collider, true);
    // Set before connecting, since Connect computes the joint frames from it.
    body.placed = body.collider->WorldShape().pose;
    // Makes ReadScene hand over settings and motion, which the fresh simulated body does not have
    // yet.
    body.rigidbody->changed = true;
    for (const Body& other : bodies) {
        const auto* joint = other.simulated ? other.rigidbody->GetComponent<CharacterJoint>() : nullptr;
        // Looks for joints in both directions, to the body's parent and from its children. When
        // both ends are new, the first finds the other not yet simulated and the second makes the
        // joint, so it is made once.
        if (joint && (&other == &body || joint->connectedBody == body.rigidbody)) Connect(other);
    }
}

void Dynamics::Dismiss(Body& body) {
    const SimulatedBody* leaving = body.simulated.get();
    std::erase_if(joints, [&](const Joint& joint) { return joint.parent == leaving || joint.child == leaving; });
    body.simulated.reset();
}

void Dynamics::Connect(const Body& child) {
    auto* joint = child.rigidbody->GetComponent<CharacterJoint>();
    const auto parent = std::ranges::find(bodies, joint->connectedBody.Get(), &Body::rigidbody);
    // Also the way out for a joint without a connected body; the joint is made once the parent is
    // admitted.
    if (parent == bodies.end() || !parent->simulated) return;
    const JointSettings settings = joint->Settings(parent->placed, child.placed);
    joints.push_back({joint, parent->simulated.get(), child.simulated.get(),
                      std::make_unique<SimulatedJoint>(*parent->simulated, *child.simulated, settings)});
}

void Dynamics::MirrorSolids(std::span<Collider* const> colliders) {
    LayerMask wanted;
    for (const Body& body : bodies) {
        if (body.simulated) wanted.bits |= TouchedBy(*body.collider).bits;
    }
    for (Collider* collider : colliders) {
        if (!wanted.Contains(collider->Object().Layer()) || collider->IsTrigger()) continue;
        // The bodies' own colliders are already in the simulation and must not be there a second
        // time as obstacles.
        if (std::ranges::any_of(bodies, [&](const Body& body) { return body.collider.Get() == collider; })) continue;
        Solid& solid = solids[collider->serial];
        const std::pair version(collider->GetTransform().Version(), collider->resizings);
        // A solid is built again after it moved or was resized. The assignment sets lastNeeded
        // back to 0, so the line below must come after it.
        if (!solid.simulated || solid.version != version) solid = {Mirror(*collider, false), version};
        solid.lastNeeded = stepCount;
    }
    // Drops what this step did not ask for. A collider that was disabled and enabled again has a
    // new serial, so its old mirror ends here too.
    std::erase_if(solids, [&](const auto& entry) { return entry.second.lastNeeded != stepCount; });
}

void Dynamics::ReadScene(const Body& body) {
    Rigidbody& rigidbody = *body.rigidbody;
    if (std::exchange(rigidbody.changed, false)) body.simulated->Drive(rigidbody.Settings(), rigidbody.motion);
    // Differs from the last written pose only if something else moved the object, so ordinary
    // simulated movement causes no teleport.
    if (const RigidPose& pose = body.collider->WorldShape().pose; pose != body.placed) body.simulated->Teleport(pose);
}

void Dynamics::WriteScene(Body& body) {
    Transform& transform = body.rigidbody->GetTransform();
    const RigidPose center = body.simulated->CurrentPose();
    // The simulation moves the collider's centre, the scene the object's origin. With a center of
    // (0, 1, 0), a scale of 2 and no rotation, a simulated height of 5 puts the origin at 3.
    transform.SetPositionAndRotation(center.position - center.rotation * (body.collider->Center() * transform.Scale()),
                                     center.rotation);
    // Read back through the transform instead of copied from the simulation, because rounding on
    // the way would otherwise look like a move in the next ReadScene.
    body.placed = body.collider->WorldShape().pose;
    body.rigidbody->motion = body.simulated->Motion();
}

} // namespace Engine
