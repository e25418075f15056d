#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Simulation.h"

#include <map>
#include <vector>

namespace Engine {

class CharacterJoint;
class Rigidbody;

/// Mirrors the dynamic rigidbodies, their joints and the colliders they can land on into a simulation, and moves
/// their transforms. While nothing is dynamic it does nothing.
class Dynamics {
public:
    void SetDynamic(Rigidbody& rigidbody, bool dynamic);
    void Step(std::span<Collider* const> colliders);

private:
    struct Body {
        Rigidbody* rigidbody = nullptr;
        int depth = 0; ///< In the tree of objects.
        Ref<ConvexCollider> collider;
        std::unique_ptr<SimulatedBody> simulated; ///< Null while it lacks an enabled collider.
        RigidPose placed;                         ///< Of the collider, as the last step left it.
    };

    struct Joint {
        Ref<CharacterJoint> component;
        const SimulatedBody* parent;
        const SimulatedBody* child;
        std::unique_ptr<SimulatedJoint> simulated;
    };

    /// A collider that stands still for the bodies, as it was when it was mirrored.
    struct Solid {
        std::unique_ptr<SimulatedBody> simulated;
        std::pair<std::uint32_t, std::uint32_t> version;
        std::uint64_t lastNeeded = 0; ///< A step's number.
    };

    std::unique_ptr<SimulatedBody> Mirror(const Collider& collider, bool dynamic);
    void Admit(Body& body);
    void Dismiss(Body& body);
    void Connect(const Body& child);
    void MirrorSolids(std::span<Collider* const> colliders);
    static void ReadScene(const Body& body);
    static void WriteScene(Body& body);

    std::unique_ptr<Simulation> simulation;
    std::map<std::uint64_t, Solid> solids; ///< By the collider's serial.
    std::vector<Body> bodies;              ///< Parents first, since placing one moves all below it.
    std::vector<Joint> joints;
    std::uint64_t stepCount = 0;
};

} // namespace Engine
