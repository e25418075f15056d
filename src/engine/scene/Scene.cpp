#include "engine/scene/Scene.h"

#include "engine/core/PerRun.h"

namespace Engine {

Scene& Scene::Current() {
    return PerRun<Scene>();
}

void Scene::RunStarts() {
    for (std::size_t index = 0; index < starting.size(); ++index) { // NOLINT(modernize-loop-convert): it may grow.
        Component* component = starting[index];
        if (!component || !component->running || component->started) continue;
        component->started = true;
        Schedule(*component);
        component->OnStart();
    }
    starting.clear();
}

void Scene::AnnounceFocus(bool hasFocus) {
    for (std::size_t index = 0, count = objects.size(); index < count; ++index) {
        if (!objects[index]->IsActiveInHierarchy()) continue;
        objects[index]->ForEachComponent([&](Component& component) { component.OnApplicationFocus(hasFocus); });
    }
}

void Scene::DestroyPending() {
    for (std::size_t index = 0; index < doomed.size(); ++index) { // NOLINT(modernize-loop-convert): it may grow.
        if (SceneObject* object = doomed[index]) object->DestroyNow();
    }
    doomed.clear();
    if (std::exchange(hasGarbage, false)) std::erase_if(objects, [](const auto& object) { return object->destroyed; });
}

void Scene::DestroyAll() {
    while (!objects.empty()) {
        std::vector<SceneObject*> all;
        for (const auto& object : objects) all.push_back(object.get());
        SceneObject::DestroyTogether(all);
        DestroyPending();
    }
}

void Scene::Schedule(Component& component) {
    if (component.running && !component.started) {
        starting.emplace_back(&component);
        return;
    }
    for (const auto pass : {Component::FixedPass, Component::FramePass, Component::LatePass}) {
        if (!component.running) {
            Leave(component, pass, Component::Unlisted);
        } else if (component.places[pass] == Component::Unlisted) {
            component.places[pass] = static_cast<int>(passes[pass].size());
            passes[pass].push_back(&component);
        }
    }
}

void Scene::Leave(Component& component, Component::Pass pass, int newPlace) {
    int& place = component.places[pass];
    if (place < 0) return;
    passes[pass][static_cast<std::size_t>(place)] = nullptr;
    place = newPlace;
}

void Scene::Run(Component::Pass pass, void (Component::*callback)()) {
    std::vector<Component*>& list = passes[pass];
    for (std::size_t index = 0, count = list.size(); index < count; ++index) {
        if (Component* component = list[index]) (component->*callback)();
    }
    if (std::erase(list, nullptr) == 0) return;
    for (std::size_t index = 0; index < list.size(); ++index) list[index]->places[pass] = static_cast<int>(index);
}

} // namespace Engine
