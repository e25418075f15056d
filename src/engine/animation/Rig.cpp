/*
 * Bends a chain of three joints so that its tip reaches a target, and blends the result over the
 * pose that the joints had. `Rig` collects the constraints below it once, joins `Animation` while
 * enabled and passes its weight to `Solve`. `Solve` remembers rotations from one call to the next,
 * so that it always starts from the pose without its own reach.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/Animation.h"
#include "engine/content/Fields.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// The direction of `vector` once its part along the unit `axis` is taken away; zero when nothing is left.
Vec3 Across(const Vec3& vector, const Vec3& axis) {
    return Normalized(vector - axis * glm::dot(vector, axis));
}

// Turns the joint in world space so that the child lies in the direction of the point. The child's
// distance does not change, so it need not arrive there.
void Aim(Transform& joint, const Transform& child, const Vec3& point) {
    const Vec3 origin = joint.Position();
    joint.SetRotation(FromToRotation(child.Position() - origin, point - origin) * joint.Rotation());
}

} // namespace

void TwoBoneConstraint::Describe(Fields& fields) {
    fields("tip", tip);
    fields("target", target);
    fields("hint", hint);
    fields("rotationWeight", rotationWeight, Share);
    // `Solve` takes the tip's parent and grandparent without a test, so a tip set here must have
    // both.
    fields.Check(!tip || (tip->Parent() && tip->Parent()->Parent()), "a tip with two bones above it");
}

void TwoBoneConstraint::Solve(float weight) {
    if (!tip || !target) return;
    const Joints joints{tip->Parent()->Parent(), tip->Parent(), tip};
    // With a weight of 0.5 on a pose that stands still, omitting this would give half the reach,
    // then three quarters, then seven eighths.
    for (std::size_t index = 0; index < joints.size(); ++index) {
        // Where no animator has posed the joint since, the last reach is undone, or a partial weight would add up.
        if (joints[index]->LocalRotation() == left[index]) joints[index]->SetLocalRotation(given[index]);
        given[index] = joints[index]->LocalRotation();
    }
    if (weight > 0.0f) Reach(joints);
    for (std::size_t index = 0; index < joints.size(); ++index) {
        joints[index]->SetLocalRotation(Lerp(given[index], joints[index]->LocalRotation(), weight));
        // Read back from the joint, so that the exact comparison in the next call sees the very
        // value that the transform holds.
        left[index] = joints[index]->LocalRotation();
    }
}

void TwoBoneConstraint::Reach(const Joints& joints) const {
    const auto [shoulder, elbow, hand] = joints;
    const Vec3 origin = shoulder->Position();
    // Position and rotation are copied before any joint turns, since a target hanging below the
    // arm would move along with it.
    const Vec3 goal = target->Position();
    const Quat goalRotation = target->Rotation();
    const Vec3 direction = Normalized(goal - origin);
    const float upper = Distance(origin, elbow->Position());
    const float lower = Distance(elbow->Position(), hand->Position());
    if (direction == Zero || upper <= 0.0f || lower <= 0.0f) return;

    // The elbow lies on the circle where the spheres round the shoulder and round the goal meet.
    const float span = std::clamp(Distance(origin, goal), std::abs(upper - lower), upper + lower);
    const float along = (upper * upper - lower * lower + span * span) / (2.0f * span);
    const float aside = std::sqrt(std::max(0.0f, upper * upper - along * along));
    Vec3 side = Across((hint ? hint.Get() : elbow)->Position() - origin, direction);
    // The hint or elbow lies on the line to the goal and gives no side, so one square to that line
    // is chosen.
    if (side == Zero) side = LookRotation(direction) * -Up;

    // The shoulder goes first because it carries the elbow along, and the second call measures
    // from the elbow's new place. The hand is turned last, as both calls turn it too.
    Aim(*shoulder, *elbow, origin + direction * along + side * aside);
    Aim(*elbow, *hand, goal);
    hand->SetRotation(Lerp(hand->Rotation(), goalRotation, rotationWeight));
}

void Rig::Describe(Fields& fields) {
    fields("weight", weight, Share);
}

void Rig::Animate() {
    for (const auto& constraint : constraints) {
        // Tested on each call, so a constraint can be switched on or off, or be gone, without the
        // list changing.
        if (constraint && constraint->IsActiveAndEnabled()) constraint->Solve(weight);
    }
}

void Rig::OnCreate() {
    for (auto* constraint : Object().GetComponentsInChildren<TwoBoneConstraint>(true))
        constraints.push_back(constraint);
}

void Rig::OnEnable() {
    Animation::Join(*this);
}

void Rig::OnDisable() {
    Animation::Leave(*this);
}

} // namespace Engine
