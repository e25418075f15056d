/*
 * Runs components in the order of their stamps. Schedule queues a newly enabled component for
 * RunStarts, which lists it in the passes and calls OnStart; Run then walks a pass. Entries that
 * leave are only nulled, so the indices kept in `places` hold while callbacks run, and Run
 * squeezes them out at the end. Doomed objects are gathered and destroyed together in
 * DestroyPending.
 */
#include "engine/scene/Scene.h"

#include "engine/core/PerRun.h"

#include <algorithm>

namespace Engine {

Scene& Scene::Current() {
    return PerRun<Scene>();
}

void Scene::RunStarts() {
    for (std::size_t index = 0; index < starting.size(); ++index) { // NOLINT(modernize-loop-convert): it may grow.
        Component* component = starting[index];
        // A component disabled and enabled again before its start is queued twice; `started`
        // passes over the second entry.
        if (!component || !component->running || component->started) continue;
        // Set before Schedule, which would otherwise queue it again. The passes have it before
        // OnStart, so OnStart can already pause one.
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
    // Callbacks may create objects while the others go, so this repeats until a round leaves none.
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
    // Rising stamps keep each pass sorted though new entries are simply appended; the binary
    // search in Resume relies on it.
    if (component.running) component.stamp = ++enablings;
    // Paused and Unwanted are below zero but not Unlisted, so both outlast disabling and enabling
    // again.
    for (const auto pass : {Component::FixedPass, Component::FramePass, Component::LatePass}) {
        if (!component.running) {
            Leave(component, pass, Component::Unlisted);
        } else if (component.places[pass] == Component::Unlisted) {
            component.places[pass] = static_cast<int>(passes[pass].size());
            passes[pass].push_back({&component, component.stamp});
        }
    }
}

void Scene::Leave(Component& component, Component::Pass pass, int newPlace) {
    int& place = component.places[pass];
    if (place < 0) return;
    passes[pass][static_cast<std::size_t>(place)].component = nullptr;
    place = newPlace;
}

void Scene::Pause(Component& component, Component::Pass pass) {
    Leave(component, pass, Component::Paused);
}

/// Back where it stood among those enabled before and after it, also while the pass runs: if its place is still ahead,
/// it is called in this run, as it would have been had it never paused.
void Scene::Resume(Component& component, Component::Pass pass) {
    int& place = component.places[pass];
    if (place != Component::Paused) return;
    // If it is not running, this lets Schedule list it when it is next enabled.
    place = Component::Unlisted;
    if (!component.running || !component.started) return;
    std::vector<Entry>& list = passes[pass];
    const auto at = std::ranges::upper_bound(list, component.stamp, {}, &Entry::stamp);
    const auto index = static_cast<std::size_t>(at - list.begin());
    list.insert(at, {&component, component.stamp});
    for (std::size_t later = index; later < list.size(); ++later) {
        if (Component* moved = list[later].component) moved->places[pass] = static_cast<int>(later);
    }
    // Say the callback at 4 of 6 runs and an entry goes in at 2: the running one moves to 5, the
    // count becomes 7 and the index 5, so 6 is next and nothing is called again. A component
    // enabled during the pass lies beyond the count and must not raise it.
    if (Cursor& cursor = cursors[pass]; cursor.running && component.stamp <= cursor.enablings) {
        ++cursor.count;
        if (index <= cursor.index) ++cursor.index;
    }
}

void Scene::Run(Component::Pass pass, void (Component::*callback)()) {
    std::vector<Entry>& list = passes[pass];
    Cursor& cursor = cursors[pass];
    for (cursor = {0, list.size(), enablings, true}; cursor.index < cursor.count; ++cursor.index) {
        if (Component* component = list[cursor.index].component) (component->*callback)();
    }
    cursor = {};
    if (std::erase_if(list, [](const Entry& entry) { return !entry.component; }) == 0) return;
    for (std::size_t index = 0; index < list.size(); ++index)
        list[index].component->places[pass] = static_cast<int>(index);
}

} // namespace Engine
