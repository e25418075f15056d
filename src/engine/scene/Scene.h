#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Owns every object and runs the components' callbacks.
class Scene {
public:
    static Scene& Current();

    /// Every object, the oldest first. Those destroyed in this frame are still there, and inactive.
    std::span<const std::unique_ptr<SceneObject>> Objects() const { return objects; }

    /// The first `T` on an active object. Walks the whole scene: for start-up, tools and tests.
    template <class T>
    static T* Find() {
        for (const auto& object : Current().objects) {
            if (!object->IsActiveInHierarchy()) continue;
            if (T* found = object->template GetComponent<T>()) return found;
        }
        return nullptr;
    }

    // For the runtime.
    void RunStarts();
    void RunFixedUpdates() { Run(Component::FixedPass, &Component::FixedUpdate); }
    void RunUpdates() { Run(Component::FramePass, &Component::Update); }
    void RunLateUpdates() { Run(Component::LatePass, &Component::LateUpdate); }
    void AnnounceFocus(bool hasFocus);
    void DestroyPending();
    void DestroyAll();

private:
    friend class Component;
    friend class SceneObject;

    void Schedule(Component& component);
    void Leave(Component& component, Component::Pass pass, int newPlace);
    void Run(Component::Pass pass, void (Component::*callback)());

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::array<std::vector<Component*>, Component::PassCount> passes; ///< In order of enabling; null where one left.
    std::vector<Ref<Component>> starting;
    std::vector<Ref<SceneObject>> doomed;
    std::vector<Component*> changingActivity; ///< A stack shared by nested activations.
    bool hasGarbage = false;
};

} // namespace Engine
