#pragma once

#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A named node of the scene with a transform and components. The scene owns it; hold a `Ref`.
class SceneObject final : public Referent {
public:
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    /// An object on which, and below which, nothing runs until `Wake`.
    static SceneObject& CreateDormant(std::string name);
    void Wake();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    /// Counts as placing it anew, for those who keep what stands still aside.
    void SetLayer(int value) {
        layer = value;
        transform.MarkStale();
    }
    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    bool IsActive() const { return active; } ///< Its own flag.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    /// Takes it and all below it out of the scene at the end of the frame.
    void Destroy();
    bool IsDoomed() const; ///< Whether it goes at the end of this frame.
    /// The same at once: callbacks run and references turn false before this returns.
    void DestroyNow();
    void DestroyComponentNow(Component& component);

    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* GetComponent() {
        if constexpr (std::is_same_v<T, Transform>) return &transform;
        return Component::FirstOf<T>(components);
    }

    template <class T>
    T* GetComponentInParents() {
        if (T* own = GetComponent<T>()) return own;
        return transform.parent ? transform.parent->Object().GetComponentInParents<T>() : nullptr;
    }

    /// Every `T` on this object and below it, parents first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> found;
        Visit([&](SceneObject& object) {
            if (!includeInactive && !object.activeInHierarchy) return;
            object.ForEachComponent([&](Component& component) {
                if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
            });
        });
        return found;
    }

    /// Calls `visit(SceneObject&)` for this object and all below it, parents first. It must leave the tree as it is.
    template <class F>
    void Visit(const F& visit) {
        visit(*this);
        for (Transform* child : transform.children) child->Object().Visit(visit);
    }

    /// Calls `visit(Component&)` for each component; `visit` may add and destroy components.
    template <class F>
    void ForEachComponent(const F& visit) {
        for (std::size_t index = 0, count = components.size(); index < count; ++index) {
            if (!components[index]->destroyed) visit(*components[index]);
        }
    }

    void SendMessage(std::string_view message); ///< To `OnMessage` of each component.

private:
    friend class Scene;
    friend class Transform;

    explicit SceneObject(std::string itsName);

    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    static void DestroyTogether(const std::vector<SceneObject*>& objects);

    std::string name;
    std::string tag;
    Transform transform;
    std::vector<std::unique_ptr<Component>> components;
    int layer = 0;
    bool active = true;
    bool activeInHierarchy = false;
    bool dormant = true;
    bool destroyed = false;
};

} // namespace Engine
