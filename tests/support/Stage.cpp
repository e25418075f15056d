/*
 * Drives the engine frame by frame for tests. Input is queued on the silent platform and reaches
 * the game with the next frame that Step runs, so a call either queues only or queues and steps.
 * The runtime is torn down and rebuilt by a restart, while the platform, the data folder, the log
 * and any window live on. Objects are spawned from templates and looked up by name or path in the
 * current scene.
 */
#include "support/Stage.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/platform/Application.h"
#include "engine/render/Display.h"
#include "engine/render/Png.h"
#include "engine/ui/TouchArea.h"

#include <cmath>

namespace Testing {
namespace {

using namespace Engine;

constexpr int TappingFinger = 9; ///< Leaves the others free to hold the joystick meanwhile.

int FramesIn(float seconds) {
    // Rounds, since a product such as 0.1f * 60 need not come out as exactly 6.
    return static_cast<int>(std::lround(seconds * SilentPlatform::FrameRate));
}

// Matches from the last name upwards. For "Panel/Close" the object must be a Close, and some
// ancestor, not just the parent, must match "Panel"; with a longer path each candidate ancestor is
// tried in turn.
bool Matches(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (object.Name() != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    for (const Transform* above = object.GetTransform().Parent(); above; above = above->Parent()) {
        if (Matches(above->Object(), path.substr(0, slash))) return true;
    }
    return false;
}

} // namespace

// `data` is declared before `platform`, so its path exists by now, and `options` after it, so the
// argument is read here before it is moved from.
Stage::Stage(Options itsOptions)
    : platform(itsOptions.dataFolder.empty() ? data.Path() : itsOptions.dataFolder, FirstStart),
      options(std::move(itsOptions)) {
    platform.screenSize = options.screenSize;
    Start();
}

Stage::~Stage() = default;

void Stage::Start() {
    Runtime::Setup setup;
    setup.contentFolder = Application::FindContentFolder();
    setup.seed = options.seed;
    setup.platform = &platform;
    if (options.draw) {
        OpenWindow();
        setup.makeGraphics = MakeGlGraphics;
    }
    runtime.emplace(setup);
    if (options.start) options.start();
}

void Stage::OpenWindow() {
    // Keeps a window that is already there, as after a restart or an earlier capture.
    if (!window) window.emplace(Window::Kind::Offscreen, "Stage", platform.screenSize);
}

Bitmap Stage::Capture() {
    if (options.draw) return Display::Current().Capture();
    OpenWindow();
    // Made at the first capture and kept for later ones, until a restart drops it.
    if (!captureGraphics) captureGraphics = MakeGlGraphics();
    return captureGraphics->Capture();
}

void Stage::Capture(const std::string& pngPath) {
    if (!SavePng(Capture(), pngPath)) throw std::runtime_error("Cannot write " + pngPath);
}

FrameStatistics Stage::LastDrawn() const {
    return (captureGraphics ? *captureGraphics : Display::Current()).Statistics();
}

void Stage::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) runtime->RunFrame();
}

void Stage::Run(float seconds) {
    Step(FramesIn(seconds));
}

bool Stage::RunUntil(const std::function<bool()>& done, float withinSeconds) {
    // The condition is checked before the first frame and again after the last: one second allows
    // 60 frames and 61 checks, and zero seconds one check with no frame.
    for (int left = FramesIn(withinSeconds); !done(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Stage::Queue(TouchPhase phase, Vec2 position, int finger) {
    platform.queued.input.touches.push_back({finger, phase, position});
}

void Stage::Press(Vec2 position, int finger) {
    Queue(TouchPhase::Began, position, finger);
}

void Stage::Drag(Vec2 position, int finger) {
    Queue(TouchPhase::Moved, position, finger);
}

void Stage::Release(Vec2 position, int finger) {
    Queue(TouchPhase::Ended, position, finger);
}

void Stage::Tap(Vec2 position, int finger) {
    Press(position, finger);
    // Press and release go into separate frames, so the game sees the finger down for one.
    Step();
    Release(position, finger);
    Step();
}

bool Stage::Tap(SceneObject& widget) {
    const TouchArea* const area = widget.GetComponent<TouchArea>();
    if (!area) throw std::runtime_error(widget.Name() + " takes no touches.");
    // Asked before the tap, which may close or cover the widget. The touch is sent either way, so
    // whatever covers the widget can receive it.
    const bool reachable = area->IsReachable();
    Tap(area->ScreenPoint(), TappingFinger);
    return reachable;
}

void Stage::PressKey(Key key) {
    platform.queued.input.keysDown.push_back(key);
    Step();
}

void Stage::Type(std::string_view text) {
    if (!platform.textInputOn) throw std::runtime_error("Nothing is taking text.");
    platform.queued.input.typedText += text;
    Step();
}

void Stage::SetFocus(bool hasFocus) {
    platform.queued.focusChanges.push_back(hasFocus);
    Step();
}

void Stage::Quit() {
    platform.queued.quitRequested = true;
    Step();
}

void Stage::Restart(TimeSpan away) {
    Quit();
    KillAndRestart(away);
}

void Stage::KillAndRestart(TimeSpan away) {
    // The old run's graphics and runtime go before anything changes under them. Clearing the queue
    // keeps touches that never arrived out of the new run, and the time away has passed before the
    // game starts again.
    captureGraphics.reset();
    runtime.reset();
    platform.queued.Clear();
    platform.SkipTime(away);
    Start();
}

SceneObject& Stage::Spawn(const std::string& name, Transform* parent) {
    return LoadAsset<Template>(name)->Instantiate(parent);
}

SceneObject& Stage::SpawnJson(std::string json, Transform* parent) {
    // A fresh name for each text, "staged_1" first, keeps one from replacing another. The count
    // goes on over restarts.
    const std::string name = "staged_" + std::to_string(++spawnedTexts);
    ContentFiles::Provide(name + ".json", std::move(json));
    return Spawn(name, parent);
}

SceneObject* Stage::TryFind(std::string_view path) {
    for (const auto& object : Scene::Current().Objects()) {
        if (object->IsActiveInHierarchy() && Matches(*object, path)) return object.get();
    }
    return nullptr;
}

SceneObject& Stage::Find(std::string_view path) {
    if (SceneObject* found = TryFind(path)) return *found;
    throw std::runtime_error("No active object is named " + std::string(path) + '.');
}

} // namespace Testing
