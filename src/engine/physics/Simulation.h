#pragma once

#include "engine/physics/Shape.h"

#include <cstdint>
#include <memory>

class btCollisionShape;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btTypedConstraint;

namespace Engine {

/// A Bullet dynamics world. It must outlive its bodies, and they their joints.
class Simulation {
public:
    Simulation();
    ~Simulation();

    void Step(float seconds);
    btDiscreteDynamicsWorld& World();

private:
    struct Machinery;
    std::unique_ptr<Machinery> machinery;
};

struct BodyMotion {
    Vec3 velocity{0.0f};        ///< Metres a second.
    Vec3 angularVelocity{0.0f}; ///< Radians a second.
    bool asleep = false;
};

struct BodySettings {
    float mass = 1.0f; ///< Kilograms.
    Vec3 gravity{0.0f};
    float drag = 0.0f;        ///< Rate at which the velocity decays, per second.
    float angularDrag = 0.0f; ///< The same for the spin.
    Vec3 freeToMove{1.0f};    ///< 1 or 0 for each world axis.
    Vec3 freeToTurn{1.0f};
    bool continuous = false; ///< Swept, so that thin ground stops it at any speed.
};

/// A shape in a simulation. It stands still until it is driven.
class SimulatedBody {
public:
    /// Two bodies collide when the `layerBit` of each is among the other's `touchedLayers`.
    SimulatedBody(Simulation& simulation, const Shape& shape, bool dynamic, std::uint32_t layerBit,
                  std::uint32_t touchedLayers);
    ~SimulatedBody();

    void Drive(const BodySettings& settings, const BodyMotion& motion);
    BodyMotion Motion() const;
    RigidPose CurrentPose() const;
    void Teleport(const RigidPose& pose);

private:
    friend class SimulatedJoint;

    btDiscreteDynamicsWorld& world;
    std::shared_ptr<const TriangleMesh> mesh;
    std::unique_ptr<btCollisionShape> convex;
    std::unique_ptr<btRigidBody> body;
};

struct JointSettings {
    RigidPose parentFrame; ///< The joint at rest, seen from each of its bodies.
    RigidPose childFrame;
    Vec3 lowLimits{0.0f}; ///< Radians the child may turn about the frame's x, y and z.
    Vec3 highLimits{0.0f};
    int solverIterations = 0;
};

/// A ball joint with limits. The two bodies do not collide with each other.
class SimulatedJoint {
public:
    SimulatedJoint(SimulatedBody& parent, SimulatedBody& child, const JointSettings& settings);
    ~SimulatedJoint();

    /// Pulls the child back when the solver has left it more than `tolerance` metres from its socket.
    void Project(float tolerance);

private:
    btDiscreteDynamicsWorld& world;
    Vec3 parentAnchor;
    Vec3 childAnchor;
    std::unique_ptr<btTypedConstraint> constraint;
};

} // namespace Engine
