/*
 * Walks an object over the navigation mesh, one Move per frame. Move first settles where on the
 * mesh the agent stands, then Walk picks a velocity and slides the footing along the mesh, and
 * Place writes the result to the transform. The footing is what the walk works from; the transform
 * is compared with the last placed position to notice moves from outside. A rebuilt mesh shows as
 * a changed version, which makes the agent search for its footing again.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/content/Fields.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float TeleportDistance = 4.0f; ///< Metres; a longer move from outside is a jump, not a stride.
constexpr double MomentumSeconds = 0.2;  ///< A chaser that is switched off for less keeps its stride.
constexpr float AvoidanceFade = 1.0f;    ///< Metres from its goal within which a walker gives way less and less.
constexpr float CornerReached = 0.01f;   ///< Metres.
constexpr float LeastTurningSpeed = 0.1f;

Vec2 OnPlane(const Vec3& vector) {
    return {vector.x, vector.z};
}

} // namespace

void NavMeshAgent::SetDestination(const Vec3& point, std::optional<float> stopWithin) {
    if (!IsActiveAndEnabled()) return;
    destination = point;
    // Leaving out `stopWithin` also clears the distance of an earlier trip.
    tripStoppingDistance = stopWithin;
}

void NavMeshAgent::ResetPath() {
    destination.reset();
    corridor.count = 0;
}

bool NavMeshAgent::Warp(const Vec3& point) {
    const NavigationWorld& world = NavigationWorld::Current();
    const WalkableMesh* mesh = world.Walkable();
    const auto nearest = mesh ? mesh->Nearest(point) : std::nullopt;
    if (!nearest) return false;
    ResetPath();
    velocity = Zero;
    footing = *nearest;
    meshVersion = world.MeshVersion();
    Place(*mesh);
    return true;
}

bool NavMeshAgent::IsOnNavMesh() const {
    const WalkableMesh* mesh = NavigationWorld::Current().Walkable();
    return mesh && mesh->Beside(Feet());
}

void NavMeshAgent::Describe(Fields& fields) {
    fields("speed", speed, AtLeast(0));
    fields("angularSpeed", angularSpeed, AtLeast(0));
    fields("acceleration", acceleration, AtLeast(0));
    fields("stoppingDistance", stoppingDistance, AtLeast(0));
    fields("radius", radius, AtLeast(0));
    fields("baseOffset", baseOffset);
    fields("updateRotation", updateRotation);
    fields("avoidance", avoidance);
}

void NavMeshAgent::OnCreate() {
    NavigationWorld::Current().Add(*this);
}

void NavMeshAgent::OnEnable() {
    // Velocity outlives being disabled and is judged only here: off for 0.1 seconds it carries on,
    // off for 0.3 it starts from rest.
    if (disabledAt && Time::PreciseNow() - *disabledAt > MomentumSeconds) velocity = Zero;
    // Forces the next Move to look up the footing, even if the transform has not changed
    // meanwhile.
    placedAt.reset();
}

void NavMeshAgent::OnDisable() {
    disabledAt = Time::PreciseNow();
    ResetPath();
}

void NavMeshAgent::OnDestroy() {
    NavigationWorld::Current().Remove(*this);
}

Vec3 NavMeshAgent::Feet() const {
    return GetTransform().Position() - Up * baseOffset;
}

Footprint NavMeshAgent::CurrentFootprint() const {
    return {OnPlane(GetTransform().Position()), radius, this};
}

void NavMeshAgent::Move(const WalkableMesh& mesh, std::span<const Footprint> crowd) {
    // A stopped agent still counts as walking until its velocity has braked to zero.
    const bool walking = (destination && !stopped) || velocity != Zero;
    const bool undisturbed =
        meshVersion == NavigationWorld::Current().MeshVersion() && placedAt == GetTransform().Position();
    // An idle agent that nobody touched costs no more than this test. A disturbed one must find
    // its footing even when idle, so that it is put back on the mesh.
    if (undisturbed ? !walking : !FindFooting(mesh)) return;
    if (const float seconds = Time::Delta(); walking && seconds > 0.0f) {
        Walk(mesh, crowd, seconds);
        if (updateRotation) Turn(seconds);
    }
    Place(mesh);
}

/// Follows a transform that was moved from outside, or finds itself again on a rebuilt mesh.
bool NavMeshAgent::FindFooting(const WalkableMesh& mesh) {
    const Vec3 feet = Feet();
    const unsigned version = NavigationWorld::Current().MeshVersion();
    std::optional<MeshPoint> found;
    if (meshVersion != version) {
        // Polygons of the old mesh mean nothing on the new one, so the footing is found by
        // position alone.
        corridor.count = 0;
    } else if (!placedAt || Distance(feet, footing.position) > TeleportDistance) {
        found = mesh.At(feet);
    } else {
        // A short move slides from the old footing, which keeps the agent on its side of an edge.
        found = mesh.Slide(footing, feet);
    }
    if (!found) found = mesh.Nearest(feet);
    if (!found) return false;
    footing = *found;
    meshVersion = version;
    return true;
}

void NavMeshAgent::Walk(const WalkableMesh& mesh, std::span<const Footprint> crowd, float seconds) {
    const Leg leg = destination && !stopped ? NextLeg(mesh) : Leg{};
    velocity = MoveTowards(velocity, WantedVelocity(leg, crowd, seconds), acceleration * seconds);
    const Vec3 from = footing.position;
    const Vec3 target = from + velocity * seconds;
    footing = mesh.Slide(footing, target);
    // When an edge cut the step short, keeps only the speed really made: 0.03 m in 0.02 seconds
    // leaves 1.5 m/s, whatever was wanted.
    if (Flat(footing.position) != Flat(target)) velocity = Flat(footing.position - from) / seconds;
}

NavMeshAgent::Leg NavMeshAgent::NextLeg(const WalkableMesh& mesh) {
    const auto goal = mesh.Nearest(*destination);
    if (!goal) return {};
    // The costly search is repeated only when the goal changes polygon or the corridor cannot be
    // advanced to the footing. Aim runs either way, since the goal may move within its polygon.
    if (goal->polygon != goalPolygon || !WalkableMesh::Advance(corridor, footing)) {
        mesh.FindCorridor(footing, *goal, corridor);
        goalPolygon = goal->polygon;
    }
    mesh.Aim(corridor, *goal);

    std::array<Vec3, 8> corners;
    Leg leg;
    Vec3 last = footing.position;
    for (const Vec3& corner : mesh.Corners(footing.position, corridor, corners)) {
        leg.remaining += Length(Flat(corner - std::exchange(last, corner)));
        // Skips corners that lie underfoot, which would give no usable direction.
        if (leg.heading == Zero && leg.remaining > CornerReached)
            leg.heading = Normalized(Flat(corner - footing.position));
    }
    // The stopping distance counts from the destination: what cannot be walked of the way uses it up.
    const float unreachable = Length(Flat(*destination - corridor.end));
    // With a stopping distance of 2 m and a destination 0.5 m beyond the corridor's end, 1.5 m is
    // taken off; at 3 m beyond, nothing is. A result of zero or less makes the agent brake.
    leg.remaining -= std::max(0.0f, tripStoppingDistance.value_or(stoppingDistance) - unreachable);
    return leg;
}

Vec3 NavMeshAgent::WantedVelocity(const Leg& leg, std::span<const Footprint> crowd, float seconds) const {
    if (leg.heading == Zero || leg.remaining <= 0.0f) return Zero;
    Vec2 course = OnPlane(leg.heading);
    // With 0.25 m remaining, only a quarter of the avoidance is left, so a neighbour cannot keep
    // the agent circling its goal.
    if (avoidance) course = Lerp(course, SteerAround(CurrentFootprint(), course, crowd), leg.remaining / AvoidanceFade);
    // The last cap prevents overshooting: 0.05 m left in a frame of 0.02 seconds allows 2.5 m/s at
    // most.
    const float pace = std::min({speed, BrakingSpeed(leg.remaining, acceleration), leg.remaining / seconds});
    return Vec3(course.x, 0.0f, course.y) * pace;
}

void NavMeshAgent::Turn(float seconds) {
    if (!destination || stopped || Length(velocity) < LeastTurningSpeed) return;
    Transform& own = GetTransform();
    const float limit = angularSpeed * seconds;
    const float degrees = std::clamp(SignedAngle(Flat(own.Forward()), velocity, Up), -limit, limit);
    own.SetRotation(AngleAxis(degrees, Up) * own.Rotation());
}

void NavMeshAgent::Place(const WalkableMesh& mesh) {
    GetTransform().SetPosition(mesh.OnGround(footing.position) + Up * baseOffset);
    // Read back from the transform, because Move tests it for exact equality.
    placedAt = GetTransform().Position();
}

} // namespace Engine
