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
    void Pause(Component& component, Component::Pass pass);
    void Resume(Component& component, Component::Pass pass);
    void Run(Component::Pass pass, void (Component::*callback)());

    std::vector<std::unique_ptr<SceneObject>> objects;
    struct Entry {
        Component* component; ///< Null where one has left.
        std::uint64_t stamp;  ///< When it was enabled: the order of the pass.
    };

    /// Where a pass stands while it runs. Those enabled since it began wait for the next.
    struct Cursor {
        std::size_t index = 0;
        std::size_t count = 0;
        std::uint64_t enablings = 0; ///< As it began.
        bool running = false;
    };

    std::array<std::vector<Entry>, Component::PassCount> passes; ///< In the order of enabling.
    std::array<Cursor, Component::PassCount> cursors;
    std::uint64_t enablings = 0;
    std::vector<Ref<Component>> starting;
    std::vector<Ref<SceneObject>> doomed;
    std::vector<Component*> changingActivity; ///< A stack shared by nested activations.
    bool hasGarbage = false;
};

} // namespace Engine
