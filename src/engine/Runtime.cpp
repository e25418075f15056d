/*
 * Sets up the engine's shared services, drives them frame by frame and takes them down. RunFrame
 * wraps Step in waiting, input and drawing, while a caller with a clock of its own can use Step
 * alone. The state lives in the current device, scene and display; the object itself has no
 * fields.
 */
#include "engine/Runtime.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/render/Display.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/rig/CameraBrain.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Interface.h"

namespace Engine {

Runtime::Runtime(const Setup& setup) {
    Device& device = Device::Current(); // First, so that it is the last to go.
    if (setup.platform) device.platform = setup.platform;
    ContentFiles::SetRoot(setup.contentFolder);
    Random::Use(std::make_unique<RandomSource>(setup.seed));
    if (setup.makeGraphics) Display::Use(setup.makeGraphics());
    StartAudio(setup.audio);
    RegisterPhysicsComponents();
    RegisterNavigationComponents();
    RegisterAnimationComponents();
    RegisterRenderComponents();
    Interface::RegisterComponents();
    Navigation::SetRepeatable(setup.repeatable);
}

Runtime::~Runtime() {
    Scene::Current().DestroyAll();
    Routines::Clear();
    // Lets the real graphics go while the caller's platform still stands. It follows DestroyAll,
    // so that objects end with their display in place.
    Display::Use(std::make_unique<SilentGraphics>());
    EndRun();
}

bool Runtime::RunFrame() {
    constexpr float LongestFrame = 0.25f; // Seconds. After a longer stall the game goes on, rather than leaping ahead.

    Device& device = Device::Current();
    const float seconds = device.platform->AwaitFrame(device.loading ? 0 : device.targetFrameRate);
    device.platform->Poll(device.events);
    for (const bool hasFocus : device.events.focusChanges) Scene::Current().AnnounceFocus(hasFocus);
    if (device.events.quitRequested) {
        Scene::Current().AnnounceFocus(false);
        return false;
    }

    Step(std::min(seconds, LongestFrame));
    Display::Current().DrawFrame();
    device.platform->Present();
    device.events.Clear();
    return true;
}

void Runtime::Step(float seconds) {
    Scene& scene = Scene::Current();
    Time::BeginFrame(seconds);
    Navigation::TakeReadyMesh();

    Interface::HandleInput();

    // Runs as often as the clock asks, which may be several times in a long frame.
    while (Time::BeginPhysicsStep()) {
        Physics::BeginStep();
        scene.RunFixedUpdates();
        Physics::FinishStep();
    }

    scene.RunStarts();
    scene.RunUpdates();
    Routines::ResumeDue();

    Navigation::Update();

    Animation::Step();

    // A second pass, so that what the updates, routines or animation events created has started
    // before its late update.
    scene.RunStarts();
    scene.RunLateUpdates();

    CameraBrain::Step();

    scene.DestroyPending();

    Interface::UpdateLayout();
}

} // namespace Engine
