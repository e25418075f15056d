/*
 * Starts the whole game on a Stage and plays it by touch. Before a start the setup becomes a save
 * file and a game.json; then frames run until play begins. Walking is a chain: WalkTo calls
 * SteerTowards frame by frame, which picks the next corner of the path and hands a direction to
 * Steer, which presses and drags a finger. thumbOrigin remembers that finger, so steering, letting
 * go and restarting must agree on whether it is down.
 */
#include "game_support/GameStage.h"

#include "app/Game.h"
#include "engine/content/ContentFiles.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/platform/Application.h"
#include "engine/services/SaveFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "monetisation/services/local/LocalServices.h"
#include "shell/camera/CameraController.h"
#include "shell/levels/LevelController.h"
#include "shell/levels/NavMeshController.h"
#include "shell/wallet/CurrenciesController.h"

#include <algorithm>
#include <fmt/core.h>
#include <fstream>

namespace Testing {
namespace {

using namespace Engine;
using namespace Skyhaul;

constexpr float PassedCorner = 0.25f; ///< Metres within which a corner of the path counts as reached.
constexpr Vec2 ThumbRest{0.5f, 0.2f}; ///< As a share of the screen.

std::string SaveText(const GameSetup& setup) {
    // The copy comes first because emplace leaves an existing key alone: a "Training" in `saved`
    // wins over the `tutorial` field.
    std::map<std::string, std::string> keys = setup.saved;
    keys.emplace("CurrencyType.Coin", std::to_string(setup.coins));
    keys.emplace("CurrencyType.Key", std::to_string(setup.keys));
    keys.emplace("CurrencyType.Ticket", std::to_string(setup.tickets));
    keys.emplace("Training", std::to_string(setup.tutorial));
    keys.emplace("LevelController.World", std::to_string(setup.world));
    std::string text = R"({"Init": true)";
    for (const auto& [key, value] : keys) text += fmt::format(R"(, "{}": {})", key, value);
    return text + '}';
}

void BuildGame(const GameSetup& setup) {
    if (setup.writeSave && !SaveFile().FileExists()) {
        // A save that exists is left alone, so a restart goes on with the player's progress. The
        // temporary stream closes at the end of this statement, which puts the whole text on disk
        // before StartGame() reads it.
        std::ofstream(Application::DataFolder() + "save.json") << SaveText(setup);
    }
    ContentFiles::Provide("game.json", fmt::format(R"({{"secondVersion": {}, "cheatMenuIncluded": {}, "adBlock": {}}})",
                                                   setup.secondVersion, setup.cheatMenu, setup.adBlock));
    if (setup.prepare) setup.prepare();
    StartGame();
}

Joystick& Stick() {
    return Stage::Find<Joystick>("Joystick");
}

int AmountOf(CurrencyType type) {
    return CurrenciesController::Instance()->GetAmount(type);
}

} // namespace

// The start function holds its own copy of the setup, since it runs again on a restart, when the
// caller's object may be gone.
GameStage::GameStage(const GameSetup& setup)
    : Stage({.start = [setup] { BuildGame(setup); },
             .seed = setup.seed,
             .draw = setup.draw,
             .screenSize = setup.screenSize,
             .dataFolder = setup.dataFolder}) {
    if (setup.waitForPlay) WaitForPlay();
}

bool GameStage::IsPlaying() {
    // Hero() throws while there is no hero, so the checks that a world stands come before it and
    // cut the rest short.
    return LevelController::ZoneManager() && NavMeshController::IsNavMeshCalculated() && Hero().IsActive() &&
           Stick().IsEnabled() && !TryFind("Loading");
}

void GameStage::WaitForPlay() {
    if (!RunUntil(IsPlaying, 20.0f)) throw std::runtime_error("Play does not begin.\n" + log.Problems());
    Step(2); // The hero's agent and guide start a frame after he does.
}

void GameStage::Restart(TimeSpan away) {
    Quit();
    KillAndRestart(away);
}

void GameStage::KillAndRestart(TimeSpan away) {
    // The touch ended with the old game. A kept origin would make LetGo() release a finger that
    // never came down in the new one.
    thumbOrigin.reset();
    Stage::KillAndRestart(away);
    WaitForPlay();
}

CharacterBehaviour& GameStage::Hero() {
    if (CharacterBehaviour* hero = CharacterBehaviour::Instance()) return *hero;
    throw std::runtime_error("There is no hero yet.");
}

Vec3 GameStage::HeroPosition() {
    return Hero().GetTransform().Position();
}

int GameStage::Coins() {
    return AmountOf(CurrencyType::Coin);
}

int GameStage::Keys() {
    return AmountOf(CurrencyType::Key);
}

int GameStage::Tickets() {
    return AmountOf(CurrencyType::Ticket);
}

void GameStage::Steer(const Vec3& direction) {
    const Joystick& stick = Stick();
    if (!stick.IsPressed()) LetGo(); // The game took the stick from under the thumb.
    if (!thumbOrigin) {
        thumbOrigin = Vec2(platform.screenSize) * ThumbRest;
        if (Canvas::TouchAreaAt(*thumbOrigin) != &stick) return thumbOrigin.reset(); // It would press a panel.
        Press(*thumbOrigin, Thumb);
    }
    // The ground's z becomes the screen's y, and height is ignored: (0, 0, 0.5) pulls the stick
    // half its radius up.
    Drag(*thumbOrigin + Vec2(direction.x, direction.z) * stick.ScreenRadius(), Thumb);
}

void GameStage::LetGo() {
    if (thumbOrigin) Release(*thumbOrigin, Thumb);
    thumbOrigin.reset();
}

float GameStage::SteerTowards(const Vec3& goal) {
    const Vec3 from = HeroPosition();
    NavMeshPath path;
    path.Calculate(from, goal);
    const auto corners = path.Corners();
    // Corners already reached are passed over, such as the one underfoot: of corners 0, 0.1 and 3
    // m away the third is taken. With none left, or no path at all, the hero heads straight for
    // the goal.
    const auto ahead =
        std::ranges::find_if(corners, [&](const Vec3& corner) { return Length(Flat(corner - from)) > PassedCorner; });
    Steer(Normalized(Flat((ahead == corners.end() ? goal : *ahead) - from)));
    return Length(Flat(goal - from));
}

bool GameStage::WalkTo(const Vec3& goal, float reach, float withinSeconds) {
    const auto hasArrived = [&] { return Length(Flat(goal - HeroPosition())) <= reach; };
    const auto walk = [&] {
        if (hasArrived() || !Stick().IsEnabled()) return true;
        SteerTowards(goal);
        return false;
    };
    // The run also ends when the joystick is disabled, so arrival is checked once more.
    const bool arrived = RunUntil(walk, withinSeconds) && hasArrived();
    LetGo();
    // Gives the game a frame to notice the released stick before the caller goes on.
    Step();
    return arrived;
}

void GameStage::PlaceHero(const Vec3& position) {
    Hero().SetPosition(position);
    CameraController::SetMainTarget(&Hero().GetTransform());
    Step(2);
}

bool GameStage::WatchAdvert() {
    const auto isShowing = [] { return LocalServices::Current().adverts.IsShowing(); };
    // An advert that is still up after 30 seconds gives false too.
    if (!RunUntil(isShowing, 1.0f) || !RunUntil(std::not_fn(isShowing), 30.0f)) return false;
    Step(3); // The service calls back on later frames.
    return true;
}

std::vector<std::string> GameStage::Events(std::string_view name) {
    // Events are held back in memory, so without this the newest would be absent from the file.
    LocalServices::Current().reports.Flush();
    // The closing quote keeps "level" from matching "level_start".
    const std::string sought = fmt::format(R"("service":"analytics","event":"{}")", name);
    std::vector<std::string> found;
    std::ifstream report(Application::DataFolder() + "analytics.jsonl");
    for (std::string line; std::getline(report, line);) {
        if (line.find(sought) != std::string::npos) found.push_back(line);
    }
    return found;
}

} // namespace Testing
