/*
 * Collects the placement wanted for an object taken from a pool. Each placement value is paired
 * with an apply flag, and With sets the two together, so a reader can tell a value that was chosen
 * from a default. Code that uses the settings must check the flag before it takes the value.
 * Setters return the same object for chaining, and none of them clears a flag.
 */
#pragma once

#include "engine/scene/Transform.h"

namespace Orvelle {

/// How a fetched object is prepared. Only what has been set is applied.
class PooledObjectSettings {
public:
    /// With `hierarchy`, a copy is free by its activity in the hierarchy, so one under an inactive parent is free.
    explicit PooledObjectSettings(bool activated = true, bool hierarchy = false)
        : activate(activated), useActiveOnHierarchy(hierarchy) {}

    PooledObjectSettings& SetActivate(bool value) {
        activate = value;
        return *this;
    }
    // World and local values have flags of their own, so setting this one leaves an earlier local
    // position marked for use too.
    PooledObjectSettings& SetPosition(Engine::Vec3 value) { return With(position, applyPosition, value); }
    PooledObjectSettings& SetLocalPosition(Engine::Vec3 value) {
        return With(localPosition, applyLocalPosition, value);
    }
    PooledObjectSettings& SetEulerRotation(Engine::Vec3 value) {
        return With(eulerRotation, applyEulerRotation, value);
    }
    PooledObjectSettings& SetLocalEulerRotation(Engine::Vec3 value) {
        return With(localEulerRotation, applyLocalEulerRotation, value);
    }
    PooledObjectSettings& SetRotation(Engine::Quat value) { return With(rotation, applyRotation, value); }
    PooledObjectSettings& SetLocalRotation(Engine::Quat value) {
        return With(localRotation, applyLocalRotation, value);
    }
    PooledObjectSettings& SetLocalScale(Engine::Vec3 value) { return With(localScale, applyLocalScale, value); }
    // Expands to the same factor on all three axes, so 2 is stored as (2, 2, 2) under the same
    // flag as the vector form.
    PooledObjectSettings& SetLocalScale(float value) { return SetLocalScale(Engine::Vec3(value)); }
    // Null is a value here: it still raises the flag, which differs from not calling the setter at
    // all. The explicit Ref is needed because With deduces Field from both arguments and accepts
    // no conversion between them.
    PooledObjectSettings& SetParrent(Engine::Transform* value) {
        return With(parrent, applyParrent, Engine::Ref<Engine::Transform>(value));
    }

    bool Activate() const { return activate; }
    bool UseActiveOnHierarchy() const { return useActiveOnHierarchy; }
    Engine::Vec3 Position() const { return position; }
    Engine::Vec3 LocalPosition() const { return localPosition; }
    Engine::Vec3 EulerRotation() const { return eulerRotation; }
    Engine::Vec3 LocalEulerRotation() const { return localEulerRotation; }
    Engine::Quat Rotation() const { return rotation; }
    Engine::Quat LocalRotation() const { return localRotation; }
    Engine::Vec3 LocalScale() const { return localScale; }
    Engine::Transform* Parrent() const { return parrent; }

    bool ApplyPosition() const { return applyPosition; }
    bool ApplyLocalPosition() const { return applyLocalPosition; }
    bool ApplyEulerRotation() const { return applyEulerRotation; }
    bool ApplyLocalEulerRotation() const { return applyLocalEulerRotation; }
    bool ApplyRotation() const { return applyRotation; }
    bool ApplyLocalRotation() const { return applyLocalRotation; }
    bool ApplyLocalScale() const { return applyLocalScale; }
    bool ApplyParrent() const { return applyParrent; }

private:
    // Value and flag change in one place, so a setter cannot store a value and forget to mark it.
    template <class Field>
    PooledObjectSettings& With(Field& field, bool& apply, const Field& value) {
        field = value;
        apply = true;
        return *this;
    }

    // These two have no apply flag, since the constructor gives both a meaning from the start.
    bool activate;
    bool useActiveOnHierarchy;
    // The defaults below are neutral values and mean nothing while their flag is false.
    // SetPosition with zero therefore asks for a move to the origin, whereas an untouched position
    // asks for nothing.
    Engine::Vec3 position = Engine::Zero;
    bool applyPosition = false;
    Engine::Vec3 localPosition = Engine::Zero;
    bool applyLocalPosition = false;
    Engine::Vec3 eulerRotation = Engine::Zero;
    bool applyEulerRotation = false;
    Engine::Vec3 localEulerRotation = Engine::Zero;
    bool applyLocalEulerRotation = false;
    Engine::Quat rotation = Engine::NoRotation;
    bool applyRotation = false;
    Engine::Quat localRotation = Engine::NoRotation;
    bool applyLocalRotation = false;
    Engine::Vec3 localScale = Engine::One;
    bool applyLocalScale = false;
    Engine::Ref<Engine::Transform> parrent;
    bool applyParrent = false;
};

} // namespace Orvelle
