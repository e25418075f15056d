#pragma once

#include "engine/content/Asset.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace Engine {

class Mesh;

/// A volume that queries find, triggers notice and bodies rest on, while it is active and enabled.
/// Its object's layer decides what it touches. Sizes are in the object's own space and scale with it.
class Collider : public Component {
public:
    /// A trigger stops nothing; it reports what touches it to the objects of both colliders.
    bool IsTrigger() const { return isTrigger; }

    /// On a swept layer: the next step tests the whole way from `point` to where it then is.
    void SweepFrom(const Vec3& point) { sweepStart = point; }

    const Bounds& WorldBounds() const;
    /// Where it is now; worked out again only after a change.
    const Shape& WorldShape() const;

    void Describe(Fields& fields) override;

protected:
    /// Has what touches it enter afresh at the next step.
    void Resized();

private:
    friend class Dynamics;
    friend class Triggers;

    void OnEnable() override;
    void OnDisable() override;
    virtual Shape MakeShape() const = 0;

    bool isTrigger = false;

    std::uint64_t serial = 0; ///< New at each enabling, so no contact outlives a disabling.
    std::uint32_t resizings = 0;
    std::optional<Vec3> sweepStart; ///< Where a collider of a swept layer was last tested.

    mutable Shape shape;
    mutable Bounds bounds;
    mutable std::optional<std::uint32_t> shapedAt; ///< The transform's version that `shape` was made for.

    // For the trigger step, which keeps a collider that stands still aside.
    std::uint32_t seenVersion = 0;
    std::uint32_t stillSteps = 0;
    std::optional<std::size_t> settledAt;
    int settledLayer = 0;
};

/// A collider with an inside.
class ConvexCollider : public Collider {
public:
    const Vec3& Center() const { return center; }

    void Describe(Fields& fields) override;

protected:
    RigidPose WorldPose() const;
    Vec3 WorldScale() const; ///< Never negative.

private:
    Vec3 center = Zero;
};

class BoxCollider final : public ConvexCollider {
public:
    const Vec3& Size() const { return size; }

    void Describe(Fields& fields) override;

private:
    Shape MakeShape() const override;

    Vec3 size = One;
};

class SphereCollider final : public ConvexCollider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

    void Describe(Fields& fields) override;

private:
    Shape MakeShape() const override;

    float radius = 0.5f;
};

class CapsuleCollider final : public ConvexCollider {
public:
    enum class Axis { X, Y, Z };

    void Describe(Fields& fields) override;

private:
    Shape MakeShape() const override;

    float radius = 0.5f;
    float height = 2.0f; ///< From tip to tip.
    Axis direction = Axis::Y;
};

/// The triangles of a mesh, for ground that stays where it is: moving it is dear.
class MeshCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    Shape MakeShape() const override;

    Asset<Mesh> mesh;
};

} // namespace Engine
