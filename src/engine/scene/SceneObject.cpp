/*
 * Creates and destroys scene objects and spreads activity down their tree. An object is active
 * when it is switched on, awake and not destroyed, and its parent is active too. Switching or
 * waking one goes through RefreshActivity, which gathers the affected components and then calls
 * them. Destroy only queues the object; DestroyNow takes its whole tree through the callbacks, the
 * expiry of references and the detaching, and leaves the memory to the scene.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {

SceneObject::SceneObject(std::string itsName) : name(std::move(itsName)) {
    transform.object = this;
    transform.transform = &transform;
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    SceneObject& object = CreateDormant(std::move(name));
    // Attached while dormant, so that the first callbacks already find the parent and its
    // activity.
    object.transform.Attach(parent);
    object.Wake();
    return object;
}

SceneObject& SceneObject::CreateDormant(std::string name) {
    return *Scene::Current().objects.emplace_back(new SceneObject(std::move(name)));
}

void SceneObject::Wake() {
    dormant = false;
    RefreshActivity();
}

void SceneObject::SetActive(bool value) {
    active = value;
    RefreshActivity();
}

void SceneObject::Destroy() {
    Scene::Current().doomed.emplace_back(this);
}

bool SceneObject::IsDoomed() const {
    const auto& doomed = Scene::Current().doomed;
    if (std::ranges::find(doomed, this, &Ref<SceneObject>::Get) != doomed.end()) return true;
    return transform.parent && transform.parent->Object().IsDoomed();
}

void SceneObject::DestroyNow() {
    if (destroyed) return;
    std::vector<SceneObject*> tree;
    Visit([&](SceneObject& object) { tree.push_back(&object); });
    DestroyTogether(tree);
}

/// All callbacks run before any reference turns false. The memory stays until the frame ends, for whoever is running.
void SceneObject::DestroyTogether(const std::vector<SceneObject*>& objects) {
    // All are flagged before the first callback, so that a DestroyNow from inside one returns at
    // once for any object of this batch.
    for (SceneObject* object : objects) object->destroyed = true;
    for (SceneObject* object : objects) object->ForEachComponent([](Component& component) { component.Finish(); });
    for (SceneObject* object : objects) {
        for (const auto& component : object->components) component->Expire();
        // Written directly, since Finish has already sent OnDisable where it was due.
        object->activeInHierarchy = false;
        object->transform.Expire();
        object->Expire();
    }
    for (SceneObject* object : objects) {
        const Transform* parent = object->transform.parent;
        // Only the top of a destroyed tree leaves its parent, which lives on and must not keep a
        // child whose memory will be freed.
        if (parent && !parent->Object().destroyed) object->transform.Attach(nullptr);
    }
    Scene::Current().hasGarbage = true;
}

void SceneObject::DestroyComponentNow(Component& component) {
    component.Finish();
    component.Expire();
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.transform = &transform;
    // Comes last, because Refresh reads the object. On an inactive one it sends no callbacks; they
    // wait for RefreshActivity.
    added.Refresh();
    return added;
}

void SceneObject::SendMessage(std::string_view message) {
    ForEachComponent([&](Component& component) { component.OnMessage(message); });
}

/// Flags first, then all `OnCreate`, then all `OnEnable` or `OnDisable`. Callbacks may come back in here.
void SceneObject::RefreshActivity() {
    std::vector<Component*>& affected = Scene::Current().changingActivity;
    // Nested calls share the list: if this one holds 0 to 2, a nested one works from 3 and trims
    // back to 3, so the range from first to end stays intact. Indices hold when the list
    // reallocates.
    const std::size_t first = affected.size();
    SpreadActivity(affected);
    const std::size_t end = affected.size();
    for (std::size_t index = first; index < end; ++index) affected[index]->Create();
    for (std::size_t index = first; index < end; ++index) affected[index]->Refresh();
    affected.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool parentActive = !transform.parent || transform.parent->Object().activeInHierarchy;
    const bool nowActive = active && parentActive && !dormant && !destroyed;
    // The children's activity depends on this value, so where it is unchanged the walk can stop.
    if (std::exchange(activeInHierarchy, nowActive) == nowActive) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (Transform* child : transform.children) child->Object().SpreadActivity(affected);
}

} // namespace Engine
