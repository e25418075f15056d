/*
 * Drives the game frame by frame until the goal is reached or an exception ends the run, then
 * prints one line of JSON. In each frame a bot acts, the game steps, the clock ticks, and the
 * onlookers check, hash, record and photograph the result. The deadlines and the watchdog report
 * trouble by throwing, which Play turns into a failed run. The onlookers read the clock, so it
 * ticks before them.
 */
#include "playtest/run/Run.h"

#include "measure/Allocations.h"
#include "monetisation/ads/AdCustomSettings.h"
#include "playtest/Sight.h"
#include "shell/levels/LevelController.h"

#include <fmt/format.h>

#include <filesystem>

namespace Playtest {
namespace {

using namespace std::chrono;
using Skyhaul::LevelController;

// The game time that a sensible player may take.
constexpr double TutorialMinutes = 12.0;
constexpr double FirstWorldMinutes = 25.0;
constexpr double FourWorldsMinutes = 150.0;
// Divides the elapsed time, so 40 minutes of the monkey count as 10 towards each limit.
constexpr double MonkeyAllowance = 4.0;

Testing::GameSetup SetupFor(const Options& options, const Testing::LoopbackServer& probeServer) {
    if (!options.dataFolder.empty()) std::filesystem::create_directories(options.dataFolder);
    return {.secondVersion = options.secondVersion,
            .writeSave = false,
            .seed = options.seed,
            .dataFolder = options.dataFolder,
            .prepare = [url = probeServer.Url()] { BrevantaAds::AdCustomSettings::Shared()->probeUrl = url; }};
}

/// The game seeds itself afresh at each launch, so each session gets its own seed, the same from run to run. The run's
/// seed is a whole number, which the session's number above it cannot meet.
std::uint64_t SessionSeed(std::uint64_t runSeed, int session) {
    // The shift binds before the exclusive or: seed 7 in session 1 gives 4294967303, while session
    // 0 would leave the seed as it is.
    return runSeed ^ static_cast<std::uint64_t>(session) << 32;
}

} // namespace

// `options` and `probeServer` are declared before `game`, so they are ready when its setup is
// built from them.
Run::Run(const Options& itsOptions) : options(itsOptions), game(SetupFor(options, probeServer)) {
    if (options.monkey) monkey.emplace(game, player, clock, options.seed);
    if (!options.shotsFolder.empty()) photographer.emplace(game, clock, options.shotsFolder);
}

bool Run::Play() {
    bool reached = true;
    try {
        do {
            PlayFrame();
            CheckDeadlines();
            if (options.restartEvery > 0 && clock.Every(options.restartEvery)) Restart();
        } while (!GoalIsReached());
    } catch (const std::exception& failure) {
        reached = false;
        journal.Note(fmt::format("FAILED. {}\n{}", failure.what(), Sight::Describe()));
        if (photographer) game.Capture(options.shotsFolder + "failure.png");
    }
    // Printed before Quit, because it still reads the game's state.
    PrintReport(reached);
    if (reached) game.Quit();
    return reached;
}

bool Run::GoalIsReached() const {
    switch (options.goal.kind) {
    case Goal::Kind::Tutorial: return Sight::TutorialIsDone();
    case Goal::Kind::Worlds: return LevelController::SavedWorld() >= options.goal.count && Sight::World();
    case Goal::Kind::Minutes: return clock.Seconds() >= options.goal.count * 60.0;
    }
    return false;
}

void Run::CheckDeadlines() const {
    if (options.goal.kind == Goal::Kind::Minutes) return;
    const double minutes = clock.Seconds() / 60.0 / (options.monkey ? MonkeyAllowance : 1.0);
    if (minutes > TutorialMinutes && !Sight::TutorialIsDone()) throw std::runtime_error("The tutorial takes too long.");
    const int world = LevelController::SavedWorld();
    // The limit is 25 minutes at world index 0, about 67 at 1, about 108 at 2 and 150 at 3,
    // counted from the start of the run; later worlds go on along the same line.
    if (minutes > std::lerp(FirstWorldMinutes, FourWorldsMinutes, world / 3.0))
        throw std::runtime_error(fmt::format("World {} takes too long.", world + 1));
}

void Run::PlayFrame() {
    if (monkey)
        monkey->Act();
    else
        player.Act();

    // Only the step is measured; the bot and the onlookers stay outside both figures.
    const std::uint64_t allocatedBefore = Measure::AllocationCount();
    const auto before = steady_clock::now();
    game.Step();
    const auto took = steady_clock::now() - before;
    frameAllocations.Add(Measure::AllocationCount() - allocatedBefore);
    frameMicroseconds.Add(round<microseconds>(took).count());

    clock.Tick();
    // Comes first among the onlookers: when it throws, the frame is neither hashed nor recorded.
    watchdog.Check();
    hash.AddFrame();
    journal.Update(player.IsWaiting());
    if (photographer) photographer->Update();
}

void Run::Restart() {
    if (monkey)
        monkey->TakeHandsOff();
    else
        player.TakeHandsOff();
    // The first launch used the plain seed, so the restarts count from 1. The new seed is set
    // before the game starts again.
    game.Reseed(SessionSeed(options.seed, ++restarts));
    game.Restart();
}

void Run::PrintReport(bool reached) const {
    const bool running = Skyhaul::CharacterBehaviour::Instance() != nullptr; // It is not after a failed restart.
    // When filled it ends in a comma and a space, so it fits before the last field and can also
    // stay empty.
    std::string drawing;
    if (photographer) {
        drawing = fmt::format(R"("draw_calls_max": {}, "dearest_frame": "{}", "triangles_max": {}, )",
                              photographer->Dearest().drawCalls, photographer->DearestSubject(),
                              photographer->Dearest().triangles);
    }
    fmt::print(R"({{"reached": {}, "game_seconds": {:.1f}, "wall_seconds": {:.1f}, "worlds_finished": {}, )"
               R"("tutorial_mask": {}, "deaths": {}, "errors_logged": {}, "scene_objects": [{}], "frame_us_p50": {}, )"
               R"("frame_us_p99": {}, "allocations_p50": {}, {}"state_hash": "{:016x}"}})"
               "\n",
               reached, clock.Seconds(), duration<double>(steady_clock::now() - started).count(),
               LevelController::SavedWorld(), running ? Sight::TutorialMask() : 0, journal.Deaths(),
               watchdog.ErrorsLogged(), fmt::join(journal.SceneObjects(), ", "), frameMicroseconds.Percentile(50),
               frameMicroseconds.Percentile(99), frameAllocations.Percentile(50), drawing, hash.Value());
}

} // namespace Playtest
