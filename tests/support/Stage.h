#pragma once

#include "engine/Runtime.h"
#include "engine/platform/SilentPlatform.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace Testing {

/// Runs the engine on the real content with no window, on a fixed 60 Hz clock and calendar and a data folder of its
/// own. There is one at a time. Whatever cannot be done throws std::runtime_error.
class Stage {
public:
    struct Options {
        /// Runs at each start and restart, on an empty scene: registers components and builds what is to be run.
        std::function<void()> start;
        std::uint64_t seed = 0;
        bool draw = false; ///< Draws every frame, offscreen. Capture works without it.
        glm::ivec2 screenSize = Engine::Window::PortraitSize;
        std::string dataFolder; ///< An existing one with a closing separator, in place of a temporary one.
    };

    /// What the calendar shows at the first start.
    static constexpr Engine::DateTime FirstStart =
        std::chrono::local_days(std::chrono::year(2025) / 6 / 1) + std::chrono::hours(12);

    Stage() : Stage(Options()) {}
    explicit Stage(Options options);
    ~Stage();

    void Step(int frames = 1);
    void Run(float seconds);
    /// Steps until `done` holds, and says whether it came to that in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float withinSeconds);

    // Positions are pixels from the bottom left. These three arrive with the next frame.
    void Press(Engine::Vec2 position, int finger = 0);
    void Drag(Engine::Vec2 position, int finger = 0);
    void Release(Engine::Vec2 position, int finger = 0);

    // Each of these runs the frames that it takes.
    void Tap(Engine::Vec2 position, int finger = 0);
    /// Taps the middle of a widget as a player would, and says whether the widget took the touch: it does not when it
    /// is covered or not interactable.
    bool Tap(Engine::SceneObject& widget);
    bool Tap(std::string_view path) { return Tap(Find(path)); }
    void PressKey(Engine::Key key);
    void Type(std::string_view text);
    void SetFocus(bool hasFocus);

    /// Runs the frame in which the game is told that it is being closed.
    void Quit();
    /// Quits as a player does, lets `away` pass on the calendar and starts again on the same data folder.
    void Restart(Engine::TimeSpan away = {});
    /// The same without any warning to the game.
    void KillAndRestart(Engine::TimeSpan away = {});
    /// Seeds the game's random source from the next start on.
    void Reseed(std::uint64_t seed) { options.seed = seed; }

    /// Draws the scene as it stands, offscreen.
    Engine::Bitmap Capture();
    void Capture(const std::string& pngPath);
    Engine::FrameStatistics LastDrawn() const;

    /// A copy of the template of that name.
    Engine::SceneObject& Spawn(const std::string& name, Engine::Transform* parent = nullptr);
    /// A copy of a template given as JSON text.
    Engine::SceneObject& SpawnJson(std::string json, Engine::Transform* parent = nullptr);

    /// The oldest active object of that name, or null. "Panel/Close" is a Close anywhere below a Panel.
    static Engine::SceneObject* TryFind(std::string_view path);
    static Engine::SceneObject& Find(std::string_view path);

    /// The component of the object that Find gives.
    template <class T>
    static T& Find(std::string_view path) {
        if (T* found = Find(path).GetComponent<T>()) return *found;
        throw std::runtime_error(std::string(path) + " lacks the component.");
    }

    LogRecorder log;
    TemporaryFolder data;
    Engine::SilentPlatform platform;

private:
    void Start();
    void OpenWindow();
    void Queue(Engine::TouchPhase phase, Engine::Vec2 position, int finger);

    Options options;
    std::optional<Engine::Window> window;
    std::optional<Engine::Runtime> runtime;
    std::unique_ptr<Engine::Graphics> captureGraphics; ///< For a run that does not draw of itself.
    int spawnedTexts = 0;
};

} // namespace Testing
