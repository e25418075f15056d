#pragma once

#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace Engine {

/// Where an object is, and its place in the tree. Values without "local" in their name are in world space.
class Transform final : public Component {
public:
    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return Engine::EulerAngles(localRotation); }
    void SetLocalPosition(const Vec3& position) { // Inline: tweens move thousands of objects a frame.
        localPosition = position;
        MarkStale();
    }
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale);

    Vec3 Position() const { return parent ? Vec3(LocalToWorld()[3]) : localPosition; }
    Quat Rotation() const;
    Vec3 Scale() const; ///< Exact unless a turned child sits under an unevenly scaled parent.
    Vec3 EulerAngles() const { return Engine::EulerAngles(Rotation()); }
    void SetPosition(const Vec3& position) {
        if (parent) {
            SetLocalPosition(parent->InverseTransformPoint(position));
        } else {
            SetLocalPosition(position);
        }
    }
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

    Vec3 Forward() const { return Rotation() * Engine::Forward; }
    Vec3 Right() const { return Rotation() * Engine::Right; }
    Vec3 Up() const { return Rotation() * Engine::Up; }
    void Translate(const Vec3& worldOffset) { SetPosition(Position() + worldOffset); }
    void Rotate(const Vec3& ownAxis, float degrees);
    void LookAt(const Vec3& point); ///< Does nothing when the point is its own position.

    Vec3 TransformPoint(const Vec3& local) const { return LocalToWorld() * Vec4(local, 1.0f); }
    Vec3 InverseTransformPoint(const Vec3& world) const;

    const Mat4& LocalToWorld() const {
        if (stale) Recompute();
        return localToWorld;
    }

    /// Differs from its last reading when this or an ancestor was placed since.
    std::uint32_t Version() const {
        if (stale) Recompute();
        return version;
    }

    /// For a pass that keeps what stands still aside: its listeners hear, once, of the next time that this transform
    /// or one above it is placed or hung elsewhere. They must not read transforms while they hear it.
    void WatchForMoves() const;
    using MoveListener = void (*)(const Transform& moved);
    static void AddMoveListener(MoveListener listener);

    Transform* Parent() const { return parent; }
    const std::vector<Transform*>& Children() const { return children; }
    /// Makes this the last child of `newParent`; null is the top level.
    void SetParent(Transform* newParent, bool keepWorldPose = true);
    /// The shallowest descendant of that name; "A/B" is the B below the A. Null when there is none.
    Transform* Find(std::string_view path) const;

private:
    friend class SceneObject;

    void Attach(Transform* newParent);
    void MarkStale() {
        if (!stale) MarkTreeStale();
    }
    void MarkTreeStale();
    void Recompute() const;
    Transform* FindNamed(std::string_view name, int& depthLimit) const;

    // What moving it touches comes first and together, to share a cache line.
    Vec3 localPosition = Zero;
    Transform* parent = nullptr;
    mutable bool stale = true; ///< When set, it is set on all descendants too.
    mutable bool watched = false;
    Quat localRotation = NoRotation;
    Vec3 localScale = One;
    std::vector<Transform*> children;

    mutable Mat4 localToWorld{1.0f};
    mutable Quat worldRotation = NoRotation;
    mutable std::uint32_t version = 0;
};

} // namespace Engine
