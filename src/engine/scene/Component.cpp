/*
 * Keeps a component's state in step with its enabled flag and its object's activity, and hands its
 * routines, delayed calls and update passes to the modules that run them. Refresh is the centre:
 * it compares the flags with `running` and sends the callbacks that follow from a change.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Timer.h"

namespace Engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed || !object->IsActiveInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object \"{}\".", object->Name());
        return {};
    }
    // Set before the start, because the first step runs inside Start and may deactivate the
    // object; StopAllRoutines would then find no flag and leave the routine running.
    hasRoutines = true;
    return Routines::Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) Routines::StopAll(*this);
}

void Component::CallLater(std::string_view name, float seconds) {
    Timer::Once(seconds, {this, [this, message = std::string(name)] { OnMessage(message); }});
}

void Component::FixedUpdate() {
    Scene::Current().Leave(*this, FixedPass, Unwanted);
}

void Component::Update() {
    Scene::Current().Leave(*this, FramePass, Unwanted);
}

void Component::LateUpdate() {
    Scene::Current().Leave(*this, LatePass, Unwanted);
}

void Component::Pause(Pass pass) {
    Scene::Current().Pause(*this, pass);
}

void Component::Resume(Pass pass) {
    Scene::Current().Resume(*this, pass);
}

std::span<const std::unique_ptr<Component>> Component::Siblings() const {
    return object->Components();
}

void Component::Create() {
    if (created || destroyed || !object->IsActiveInHierarchy()) return;
    created = true;
    OnCreate();
}

/// Brings the component in line with its flags and its object's. Callbacks may change either, so it can run any time.
void Component::Refresh() {
    Create();
    const bool active = !destroyed && object->IsActiveInHierarchy();
    if (!active) StopAllRoutines();
    if (running == (active && enabled)) return;
    // Flipped before the callback, so that one which calls SetEnabled comes back into Refresh with
    // the new state and gets its own matching callback.
    running = !running;
    Scene::Current().Schedule(*this);
    if (running) {
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::Finish() {
    // With the flag set first, Refresh sees the component as inactive, ends its routines and calls
    // OnDisable if it was running. A second call does nothing.
    if (std::exchange(destroyed, true)) return;
    Refresh();
    if (created) OnDestroy();
}

} // namespace Engine
