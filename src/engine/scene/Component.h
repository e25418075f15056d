#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <array>
#include <memory>
#include <span>
#include <string_view>

namespace Engine {

class Collider;
class Fields;
class SceneObject;
class Transform;

/// A piece of behaviour on a scene object. The callbacks are private here: override the ones you need.
class Component : public Referent {
public:
    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const { return *transform; }

    /// The first component on the same object that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* GetComponent() const {
        return FirstOf<T>(Siblings());
    }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return running; }

    /// Runs the routine's first step at once. Deactivating the object ends it; disabling the component does not.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Sends `name` to `OnMessage` after scaled seconds.
    void CallLater(std::string_view name, float seconds);

    /// Lists the authored fields. A template that overrides a nested one calls this once for each.
    virtual void Describe(Fields& /*fields*/) {}

    // From the physics step and from animators; they reach disabled components too.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnMessage(std::string_view /*name*/) {} ///< An animation event or a delayed call.

protected:
    enum Pass : std::uint8_t { FixedPass, FramePass, LatePass, PassCount };

    /// For a component that has nothing to do in one of its updates for a while: it leaves that pass, and on resuming
    /// takes up its old place among the others.
    void Pause(Pass pass);
    void Resume(Pass pass);

private:
    friend class Scene;
    friend class SceneObject;

    static constexpr int Unlisted = -1;
    static constexpr int Unwanted = -2;
    static constexpr int Paused = -3;

    /// Once, when the object is first active. All fields of a template's copy are filled by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {} ///< Once, before the first update.
    virtual void OnDisable() {}
    virtual void OnDestroy() {} ///< Only after an `OnCreate`. References still hold.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}

    // A component that does not override one of these leaves that pass at the first call.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    template <class T>
    static T* FirstOf(std::span<const std::unique_ptr<Component>> components) {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyed) return match;
        }
        return nullptr;
    }

    std::span<const std::unique_ptr<Component>> Siblings() const;
    void Create();
    void Refresh();
    void Finish();

    SceneObject* object = nullptr;
    Transform* transform = nullptr;
    std::array<int, PassCount> places{Unlisted, Unlisted, Unlisted}; ///< Indices in the scene's passes.
    std::uint64_t stamp = 0;                                         ///< When it was last enabled.
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool destroyed = false;
    bool hasRoutines = false;
};

} // namespace Engine
