#include "engine/Runtime.h"

#include "engine/content/ContentFiles.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace Engine {

Runtime::Runtime(const Setup& setup) {
    ContentFiles::SetRoot(setup.contentFolder);
    Random::Use(std::make_unique<RandomSource>(setup.seed));
}

Runtime::~Runtime() {
    Scene::Current().DestroyAll();
    Routines::Clear();
    EndRun();
}

void Runtime::Step(float seconds) {
    Scene& scene = Scene::Current();
    Time::BeginFrame(seconds);

    // Input and interface events.

    while (Time::BeginPhysicsStep()) {
        scene.RunFixedUpdates();
    }

    scene.RunStarts();
    scene.RunUpdates();
    Routines::ResumeDue();

    // Agents.

    // Animators, their events and hand rigs.

    scene.RunStarts();
    scene.RunLateUpdates();

    // The camera rig.

    scene.DestroyPending();

    // Layout and drawing.
}

} // namespace Engine
