/*
 * Local position, rotation and scale are the source; the world matrix and rotation are derived
 * from them on demand. Setters mark a transform and its descendants stale, and the next world
 * reading calls Recompute, which freshens the ancestors first. World setters convert through the
 * parent and store local values. Whatever changes a local value or the parent must call MarkStale,
 * or readers get the old pose.
 */
#include "engine/scene/Transform.h"

#include "engine/core/PerRun.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

struct MoveListeners {
    std::vector<Transform::MoveListener> listeners;
};

/// Tweens scale things to nothing; such an axis has no inverse.
Vec3 DivideOrZero(const Vec3& vector, const Vec3& scale) {
    const auto divide = [](float value, float by) { return std::abs(by) < 1e-12f ? 0.0f : value / by; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

} // namespace

void Transform::SetLocalRotation(const Quat& rotation) {
    localRotation = rotation;
    MarkStale();
}

void Transform::SetLocalScale(const Vec3& scale) {
    localScale = scale;
    MarkStale();
}

void Transform::SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    localPosition = position;
    localRotation = rotation;
    localScale = scale;
    MarkStale();
}

Quat Transform::Rotation() const {
    if (stale) Recompute();
    return worldRotation;
}

Vec3 Transform::Scale() const {
    return parent ? parent->Scale() * localScale : localScale;
}

void Transform::SetRotation(const Quat& rotation) {
    // The conjugate undoes a rotation only at unit length, so the result is normalized to keep
    // rounding from building up.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::Rotate(const Vec3& ownAxis, float degrees) {
    SetLocalRotation(glm::normalize(localRotation * AngleAxis(degrees, ownAxis)));
}

void Transform::LookAt(const Vec3& point) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Zero) SetRotation(LookRotation(direction));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    // Undoes the pose in reverse: the ancestors first, then own position, rotation and scale. An
    // axis scaled to nothing gives 0 rather than infinity.
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent) return;
    // The world pose is read before Attach, since afterwards it would follow from the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    Attach(newParent);
    if (keepWorldPose) {
        SetPositionAndRotation(position, rotation);
        // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5.
        SetLocalScale(parent ? DivideOrZero(scale, parent->Scale()) : scale);
    }
    Object().RefreshActivity();
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    int depthLimit = std::numeric_limits<int>::max();
    Transform* found = FindNamed(path.substr(0, slash), depthLimit);
    // "A/B/C" finds A, then looks for "B/C" below it. The search stays with the first A found,
    // even when only another A has a B below it.
    return found && slash != std::string_view::npos ? found->Find(path.substr(slash + 1)) : found;
}

/// Looks at most `depthLimit` levels down, and lowers the limit to the level of what it finds.
Transform* Transform::FindNamed(std::string_view name, int& depthLimit) const {
    if (depthLimit < 1) return nullptr;
    // All direct children are compared before any is entered, so a nearer match wins over a deeper
    // one.
    for (Transform* child : children) {
        if (child->Object().Name() != name) continue;
        depthLimit = 1;
        return child;
    }
    Transform* best = nullptr;
    for (const Transform* child : children) {
        // Entering a child uses up one level, and once there is a match a later one must be
        // shallower still. With a match at level 3, the next child is searched 1 level down, which
        // reaches level 2. Equal depths therefore go to the earlier child.
        int below = depthLimit - (best ? 2 : 1);
        if (Transform* found = child->FindNamed(name, below)) {
            best = found;
            depthLimit = below + 1;
        }
    }
    return best;
}

void Transform::Attach(Transform* newParent) {
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    MarkStale();
}

/// Stale transforms have stale descendants, so the walk stops where it meets one. A watched one is fresh, and so are
/// all above it, so the walk never misses it.
void Transform::MarkTreeStale() {
    stale = true;
    // The flag is cleared before the listeners run, so one watch is reported once.
    if (std::exchange(watched, false)) {
        for (const MoveListener listener : PerRun<MoveListeners>().listeners) listener(*this);
    }
    for (Transform* child : children) child->MarkStale();
}

void Transform::WatchForMoves() const {
    // Recompute also freshens the ancestors; under a stale one, the walk of a later move would
    // stop before it got here.
    if (stale) Recompute();
    watched = true;
}

void Transform::AddMoveListener(MoveListener listener) {
    auto& listeners = PerRun<MoveListeners>().listeners;
    // Adding the same function twice leaves one entry, so it hears of a move once.
    if (std::ranges::find(listeners, listener) == listeners.end()) listeners.push_back(listener);
}

void Transform::Recompute() const {
    localToWorld = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        localToWorld = parent->LocalToWorld() * localToWorld;
        // The parent's worldRotation can be read directly because LocalToWorld has just refreshed
        // it.
        worldRotation = parent->worldRotation * localRotation;
    }
    stale = false;
    // Several moves between two readings raise the version by one, as only a recomputation counts.
    ++version;
}

} // namespace Engine
