/*
 * Wraps a Bullet world, its bodies and its joints. Bodies and joints enter the world in their
 * constructors and leave it in their destructors. `Drive` writes settings and motion into a body,
 * `Step` advances the world, and `Motion` and `CurrentPose` read the result back. `Project` then
 * corrects what drift the solver has left in a joint.
 */
#include "engine/physics/Simulation.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/TriangleMesh.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Between two of these bodies that makes 0.64.
constexpr float Friction = 0.8f; ///< Bullet multiplies the two sides' values.
constexpr int PooledContacts = 512;
/// Thin limbs have so little inertia that their joints would shiver; ragdolls are commonly steadied this way.
constexpr float LeastGyrationRadius = 0.2f;

// Bullet reserves these pools up front, so each world pays for their size however few bodies it
// holds.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PooledContacts;
    return info;
}

std::unique_ptr<btCollisionShape> MakeConvex(const Shape& shape) {
    // Bullet measures a capsule between the centres of its caps, as the extents do: a half extent
    // of 0.5 with a radius of 0.3 gives a length of 1 and 1.6 from tip to tip.
    const Vec3 length = shape.halfExtents * 2.0f;
    if (shape.radius == 0.0f) return std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
    if (length.x > 0.0f) return std::make_unique<btCapsuleShapeX>(shape.radius, length.x);
    if (length.y > 0.0f) return std::make_unique<btCapsuleShape>(shape.radius, length.y);
    if (length.z > 0.0f) return std::make_unique<btCapsuleShapeZ>(shape.radius, length.z);
    return std::make_unique<btSphereShape>(shape.radius);
}

/// Bullet wants the share that is lost in a second.
float Damping(float drag) {
    // Bullet scales the velocity by (1 - damping) to the power of the step's seconds, which comes
    // to exp(-drag * seconds). A drag of 1 gives about 0.632.
    return 1.0f - std::exp(-drag);
}

} // namespace

// The order matters: the world points to the members above it, so it must be built last and
// destroyed first.
struct Simulation::Machinery {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Simulation::Simulation() : machinery(std::make_unique<Machinery>()) {
    // Bounds are then refreshed for active bodies only, which spares the work for those at rest.
    World().setForceUpdateAllAabbs(false);
}

Simulation::~Simulation() = default;

void Simulation::Step(float seconds) {
    // Without substeps Bullet advances once by the given time, instead of splitting it into fixed
    // slices.
    World().stepSimulation(seconds, /*maxSubSteps=*/0);
}

btDiscreteDynamicsWorld& Simulation::World() {
    return machinery->world;
}

SimulatedBody::SimulatedBody(Simulation& simulation, const Shape& shape, bool dynamic, std::uint32_t layerBit,
                             std::uint32_t touchedLayers)
    : world(simulation.World()), mesh(shape.mesh), convex(mesh ? nullptr : MakeConvex(shape)) {
    btCollisionShape* solid = mesh ? &mesh->BulletShape() : convex.get();
    btRigidBody::btRigidBodyConstructionInfo info(dynamic ? 1.0f : 0.0f, nullptr, solid);
    // Mesh corners are in world space already, so a mesh body stays at the identity pose.
    if (!mesh) info.m_startWorldTransform = ToBullet(shape.pose);
    info.m_friction = Friction;
    body = std::make_unique<btRigidBody>(info);

    const Vec3 reach = shape.halfExtents + shape.radius;
    // Bullet sweeps a sphere in place of the shape, so it has to fit inside. Reaches of 1, 0.2 and
    // 0.5 give a radius of 0.1.
    body->setCcdSweptSphereRadius(0.5f * std::min({reach.x, reach.y, reach.z}));
    world.addRigidBody(body.get(), static_cast<int>(layerBit), static_cast<int>(touchedLayers));
}

SimulatedBody::~SimulatedBody() {
    world.removeRigidBody(body.get());
}

void SimulatedBody::Drive(const BodySettings& settings, const BodyMotion& motion) {
    btVector3 inertia;
    body->getCollisionShape()->calculateLocalInertia(settings.mass, inertia);
    // Raises each axis to a minimum: 0.08 for a mass of 2.
    inertia.setMax(ToBullet(Vec3(settings.mass * LeastGyrationRadius * LeastGyrationRadius)));
    body->setMassProps(settings.mass, inertia);
    body->updateInertiaTensor();
    // Replaces the world's own gravity, which Bullet gives to a body when it is added.
    body->setGravity(ToBullet(settings.gravity));
    body->setDamping(Damping(settings.drag), Damping(settings.angularDrag));
    body->setLinearFactor(ToBullet(settings.freeToMove));
    body->setAngularFactor(ToBullet(settings.freeToTurn));
    // Zero turns sweeping off. Otherwise it sets in once a step carries the body farther than the
    // sphere's radius.
    body->setCcdMotionThreshold(settings.continuous ? body->getCcdSweptSphereRadius() : 0.0f);
    // Bullet's factors hold back only forces and impulses, so velocity along a frozen axis has to
    // be removed here.
    body->setLinearVelocity(ToBullet(motion.velocity * settings.freeToMove));
    body->setAngularVelocity(ToBullet(motion.angularVelocity * settings.freeToTurn));
    body->forceActivationState(motion.asleep ? ISLAND_SLEEPING : ACTIVE_TAG);
    // Restarts the count towards sleep, so that a body just driven does not doze off on time
    // gathered earlier.
    body->setDeactivationTime(0.0f);
}

BodyMotion SimulatedBody::Motion() const {
    return {FromBullet(body->getLinearVelocity()), FromBullet(body->getAngularVelocity()), !body->isActive()};
}

RigidPose SimulatedBody::CurrentPose() const {
    return FromBullet(body->getWorldTransform());
}

void SimulatedBody::Teleport(const RigidPose& pose) {
    body->setCenterOfMassTransform(ToBullet(pose));
    // A sleeping body has to wake, or its bounds would stay at the old place. The velocity is
    // kept.
    body->activate();
}

SimulatedJoint::SimulatedJoint(SimulatedBody& parent, SimulatedBody& child, const JointSettings& settings)
    : world(parent.world), parentAnchor(settings.parentFrame.position), childAnchor(settings.childFrame.position) {
    // Bullet's angles are those of its first body as seen from its second, so the child goes first.
    auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(
        *child.body, *parent.body, ToBullet(settings.childFrame), ToBullet(settings.parentFrame));
    // A pose struck beyond the limits widens them; snapping back would fling the body.
    const Vec3 angles(joint->getAngle(0), joint->getAngle(1), joint->getAngle(2));
    // With limits of -0.5 and 0.5, a starting angle of 0.8 gives -0.5 to 0.8. The linear limits
    // stay at Bullet's default of zero, which pins the two anchors together.
    joint->setAngularLowerLimit(ToBullet(glm::min(settings.lowLimits, angles)));
    joint->setAngularUpperLimit(ToBullet(glm::max(settings.highLimits, angles)));
    // Keeps a joint from getting fewer rounds than the world's own count.
    joint->setOverrideNumSolverIterations(std::max(settings.solverIterations, world.getSolverInfo().m_numIterations));
    constraint = std::move(joint);
    world.addConstraint(constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
}

SimulatedJoint::~SimulatedJoint() {
    world.removeConstraint(constraint.get());
}

void SimulatedJoint::Project(float tolerance) {
    btRigidBody& child = constraint->getRigidBodyA();
    const btVector3 socket = constraint->getRigidBodyB().getWorldTransform() * ToBullet(parentAnchor);
    const btVector3 gap = socket - child.getWorldTransform() * ToBullet(childAnchor);
    // Moves only the child, and only as far as needed: a gap of 0.05 with a tolerance of 0.01
    // shifts it by 0.04. Its rotation and velocity stay as they are.
    if (gap.length() > tolerance) child.translate(gap - gap.normalized() * tolerance);
}

} // namespace Engine
