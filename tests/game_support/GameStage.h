#pragma once

#include "progression/tutorial/TrainingType.h"
#include "support/Stage.h"

#include <map>

namespace Skyhaul {
class CharacterBehaviour;
}

namespace Testing {

inline constexpr int TutorialDone = 0x7FFF;

/// The mask of a player who has done every step before this one.
constexpr int TutorialBefore(Skyhaul::TrainingType step) {
    return Skyhaul::TrainingBit(step) - 1;
}

/// The switches, the save file and the screen that a game starts with.
struct GameSetup {
    bool secondVersion = false;
    int coins = 0;
    int keys = 0;
    int tickets = 0;
    int tutorial = TutorialDone; ///< The mask of finished steps; 0 is a new player.
    int world = 0;
    bool cheatMenu = false;
    bool adBlock = false;
    std::map<std::string, std::string> saved; ///< Further keys of the save file, each with its value as JSON.
    bool writeSave = true;                    ///< False is a fresh install, with no save file at all.

    std::uint64_t seed = 0;
    glm::ivec2 screenSize = Engine::Window::PortraitSize;
    bool draw = false;             ///< Draws every frame. Capture works without it.
    bool waitForPlay = true;       ///< False leaves the game before its first frame.
    std::string dataFolder;        ///< An existing one with a closing separator. A save file in it is kept as it is.
    std::function<void()> prepare; ///< Runs before each start, to replace content or outside services.
};

/// The whole game on a stage, played by touches.
class GameStage : public Stage {
public:
    /// The finger that holds the joystick; taps use finger 0.
    static constexpr int Thumb = 1;

    explicit GameStage(const GameSetup& setup = {});

    /// Whether the overlay is gone, a world stands and the joystick steers the hero.
    static bool IsPlaying();
    void WaitForPlay(); ///< Also after a world change. Throws when it does not come to that.

    // As the stage's, and then they wait for play.
    void Restart(Engine::TimeSpan away = {});
    void KillAndRestart(Engine::TimeSpan away = {});

    static Skyhaul::CharacterBehaviour& Hero();
    static Engine::Vec3 HeroPosition();
    static int Coins();
    static int Keys();
    static int Tickets();

    /// Pushes the joystick that way on the ground, fully for a length of 1, from the next frame until it is let go.
    void Steer(const Engine::Vec3& direction);
    void LetGo();
    /// Steers along the navigation path to the goal, for one frame to come. Gives the metres left in a straight line.
    float SteerTowards(const Engine::Vec3& goal);
    /// Walks until the hero is within `reach` metres, then lets go. False when time runs out or the joystick goes away.
    bool WalkTo(const Engine::Vec3& goal, float reach = 0.4f, float withinSeconds = 60.0f);
    /// Puts the hero there without walking, cuts the camera to it and runs the frames in which triggers notice.
    void PlaceHero(const Engine::Vec3& position);

    /// Runs until the advert on screen has ended by itself. False when none comes up.
    bool WatchAdvert();
    /// The lines of the analytics report so far that carry the event of that name.
    std::vector<std::string> Events(std::string_view name);

private:
    std::optional<Engine::Vec2> thumbOrigin; ///< Where the thumb came down, while it is down.
};

} // namespace Testing
