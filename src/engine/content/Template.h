#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Value.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// An authored tree of objects with components, to be copied into the scene. `docs/content.md` has the format.
/// Loading one checks it whole, with all that it refers to.
class Template {
public:
    void Describe(Fields& fields);

    const std::string& Name() const { return name; } ///< Of its root.

    /// A copy with the authored local pose, awake by the time this returns.
    SceneObject& Instantiate(Transform* parent = nullptr) const;
    /// The same at a pose in the world.
    SceneObject& Instantiate(const Vec3& position, const Quat& rotation, Transform* parent = nullptr) const;
    /// A copy that is inactive from the start.
    SceneObject& InstantiateInactive(Transform* parent = nullptr) const;

private:
    SceneObject& BuildUnder(Transform* parent) const;

    std::optional<Value> source;
    std::string name;
};

} // namespace Engine
