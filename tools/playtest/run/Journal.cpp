/*
 * Watches the game after each frame and prints a line when something has changed. Each Follow
 * method compares what it sees with a remembered value, reports the difference and stores the new
 * value. The counts of a world gather in `pace`, which is printed and reset when the saved world
 * changes.
 */
#include "playtest/run/Journal.h"

#include "engine/core/Names.h"
#include "game_support/GameStage.h"
#include "gameplay/character/ExperienceSystem.h"
#include "gameplay/character/MoneyInventory.h"
#include "playtest/Sight.h"
#include "shell/levels/LevelController.h"

#include <fmt/core.h>
#include <sys/resource.h>

namespace Playtest {
namespace {

using namespace Skyhaul;

constexpr double Period = 0.1; ///< Seconds between two looks.

std::string Minutes(double seconds) {
    return fmt::format("{}:{:02}", static_cast<int>(seconds) / 60, static_cast<int>(seconds) % 60);
}

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // This counts on ru_maxrss being in kilobytes, as it is on Linux.
    return usage.ru_maxrss / 1024;
}

std::string Standing() {
    const CharacterBehaviour& hero = Sight::Hero();
    return fmt::format("level {}, power {}, health {}, tower {}, coins {}, keys {}", hero.Experience().CurrentLevel(),
                       hero.Stats().Power(), hero.MaxHealth(), Sight::Tower().AvailableMoneySlots(), Sight::Coins(),
                       Sight::Keys());
}

} // namespace

void Journal::Update(bool playerIsWaiting) {
    FollowWorld();
    if (!clock.Every(Period)) return;
    if (playerIsWaiting) pace.waited += Period;
    FollowProgress();
    FollowHealth();
    FollowPurchases();
}

void Journal::Note(const std::string& line) const {
    fmt::print("{:>7}  {}\n", Minutes(clock.Seconds()), line);
    std::fflush(stdout);
}

void Journal::FollowWorld() {
    // `world` starts at -1, so the first world sets up the pace without printing a summary.
    if (world == LevelController::SavedWorld() || !Sight::World()) return;
    if (world >= 0) {
        Note(fmt::format("world {} took {}: {} purchases, longest lull {}, waited {}, {} close calls, {} deaths, {} MB",
                         world + 1, Minutes(clock.Seconds() - pace.start), pace.purchases, Minutes(pace.longestLull),
                         Minutes(pace.waited), pace.closeCalls, pace.deaths, PeakMegabytes()));
    }
    world = LevelController::SavedWorld();
    frontier = Sight::Frontier();
    pace = {.start = clock.Seconds()};
    sceneObjects.push_back(Engine::Scene::Current().Objects().size());
}

void Journal::FollowProgress() {
    const int mask = Sight::TutorialMask();
    // Only bits that were not set before remain: 0b011 followed by 0b111 leaves 0b100, whose
    // trailing zeros give step 2. Clearing the lowest bit each time reports several new steps one
    // by one.
    for (unsigned fresh = mask & ~std::exchange(tutorial, mask); fresh != 0; fresh &= fresh - 1)
        Note(fmt::format("tutorial: {}", Engine::NameOf(static_cast<TrainingType>(std::countr_zero(fresh)))));
    while (frontier < Sight::Frontier()) Note(fmt::format("gate {} open: {}", ++frontier, Standing()));
}

void Journal::FollowHealth() {
    const bool dead = Sight::Hero().IsDead();
    if (dead && !wasDead) {
        ++deaths;
        ++pace.deaths;
        Note(fmt::format("died {:.0f} m up: {}", Sight::HeroPosition().z, Standing()));
    }
    wasDead = dead;

    // Two thresholds keep one scare from counting twice: after a fall to 0.35, a share of 0.6 is
    // still low, and only 0.9 ends it.
    const bool low = Sight::HealthShare() < (wasLow ? 0.9f : 0.4f);
    if (low && !wasLow) ++pace.closeCalls;
    wasLow = low;
}

void Journal::FollowPurchases() {
    const int now = Sight::Coins() + Sight::Keys();
    // The exchange comes first, so `wealth` is renewed even with no panel open, and a later panel
    // does not take an old loss for a purchase.
    const bool paid = now < std::exchange(wealth, now) && Sight::TopPanel();
    // Measured at each look, so a lull that no purchase has ended yet counts too.
    pace.longestLull = std::max(pace.longestLull, clock.Seconds() - lastPurchase);
    if (!paid) return;
    ++pace.purchases;
    lastPurchase = clock.Seconds();
}

} // namespace Playtest
