#pragma once

#include "engine/scene/Transform.h"

#include <optional>

namespace Orvelle {

/// How a fetched object is prepared. Only what has been set is applied.
class PooledObjectSettings {
public:
    /// With `onHierarchy`, a copy under an inactive parent counts as free.
    explicit PooledObjectSettings(bool activated = true, bool onHierarchy = false)
        : activate(activated), useActiveOnHierarchy(onHierarchy) {}

    PooledObjectSettings& SetActivate(bool value) { return With(activate, value); }
    PooledObjectSettings& SetPosition(Engine::Vec3 value) { return With(position, value); }
    PooledObjectSettings& SetLocalPosition(Engine::Vec3 value) { return With(localPosition, value); }
    PooledObjectSettings& SetEulerRotation(Engine::Vec3 value) { return With(eulerRotation, value); }
    PooledObjectSettings& SetLocalEulerRotation(Engine::Vec3 value) { return With(localEulerRotation, value); }
    PooledObjectSettings& SetRotation(Engine::Quat value) { return With(rotation, value); }
    PooledObjectSettings& SetLocalRotation(Engine::Quat value) { return With(localRotation, value); }
    PooledObjectSettings& SetLocalScale(Engine::Vec3 value) { return With(localScale, value); }
    PooledObjectSettings& SetLocalScale(float value) { return SetLocalScale(Engine::Vec3(value)); }
    PooledObjectSettings& SetParrent(Engine::Transform* value) {
        return With(parrent, Engine::Ref<Engine::Transform>(value));
    }

    bool Activate() const { return activate; }
    bool UseActiveOnHierarchy() const { return useActiveOnHierarchy; }
    Engine::Vec3 Position() const { return position.value_or(Engine::Zero); }
    Engine::Vec3 LocalPosition() const { return localPosition.value_or(Engine::Zero); }
    Engine::Vec3 EulerRotation() const { return eulerRotation.value_or(Engine::Zero); }
    Engine::Vec3 LocalEulerRotation() const { return localEulerRotation.value_or(Engine::Zero); }
    Engine::Quat Rotation() const { return rotation.value_or(Engine::NoRotation); }
    Engine::Quat LocalRotation() const { return localRotation.value_or(Engine::NoRotation); }
    Engine::Vec3 LocalScale() const { return localScale.value_or(Engine::One); }
    Engine::Transform* Parrent() const { return parrent.value_or(nullptr); }

    bool ApplyPosition() const { return position.has_value(); }
    bool ApplyLocalPosition() const { return localPosition.has_value(); }
    bool ApplyEulerRotation() const { return eulerRotation.has_value(); }
    bool ApplyLocalEulerRotation() const { return localEulerRotation.has_value(); }
    bool ApplyRotation() const { return rotation.has_value(); }
    bool ApplyLocalRotation() const { return localRotation.has_value(); }
    bool ApplyLocalScale() const { return localScale.has_value(); }
    bool ApplyParrent() const { return parrent.has_value(); }

private:
    template <class Field, class T>
    PooledObjectSettings& With(Field& field, const T& value) {
        field = value;
        return *this;
    }

    bool activate;
    bool useActiveOnHierarchy;
    std::optional<Engine::Vec3> position;
    std::optional<Engine::Vec3> localPosition;
    std::optional<Engine::Vec3> eulerRotation;
    std::optional<Engine::Vec3> localEulerRotation;
    std::optional<Engine::Quat> rotation;
    std::optional<Engine::Quat> localRotation;
    std::optional<Engine::Vec3> localScale;
    std::optional<Engine::Ref<Engine::Transform>> parrent;
};

} // namespace Orvelle
