/*
 * Checks the game after each frame and throws at the first broken rule, which leaves the later
 * checks of that frame undone. The log and the currencies are looked at every time, the hero, the
 * way on and the transforms at longer intervals.
 */
#include "playtest/run/Watchdog.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game_support/GameStage.h"
#include "playtest/Sight.h"

#include <fmt/core.h>

namespace Playtest {
namespace {

using namespace Engine;
using Testing::GameStage;

constexpr double LongestWait = 15.0;   ///< Seconds with nothing to touch: more than any animation takes.
constexpr double LongestVisit = 300.0; ///< Seconds in a panel whose buttons work, but do not lead out of it.

void CheckTransforms() {
    for (const auto& object : Scene::Current().Objects()) {
        const Transform& transform = object->GetTransform();
        const Quat turn = transform.LocalRotation();
        // One NaN or infinity in any part makes the whole sum non-finite, so a single test covers
        // all three.
        if (!std::isfinite(SqrLength(transform.LocalPosition()) + SqrLength(transform.LocalScale()) + dot(turn, turn)))
            throw std::runtime_error("The transform of " + object->Name() + " is not finite.");
    }
}

void CheckHero() {
    if (!GameStage::IsPlaying()) return;
    const bool onGround = std::abs(Sight::HeroPosition().y) < 0.25f;
    if (!onGround || !Sight::Hero().GetComponent<NavMeshAgent>()->IsOnNavMesh())
        throw std::runtime_error("The hero left the ground.");
}

} // namespace

void Watchdog::Check() {
    CheckLog();
    if (std::min({GameStage::Coins(), GameStage::Keys(), GameStage::Tickets()}) < 0)
        throw std::runtime_error("A currency is negative.");
    if (clock.Every(0.1)) CheckHero();
    if (clock.Every(0.5)) CheckWayOn();
    if (clock.Every(1.0)) CheckTransforms();
}

void Watchdog::CheckLog() {
    // Thrown before the clearing below, so the error stays in the log and ErrorsLogged still
    // counts it for the report.
    if (ErrorsLogged() > 0) throw std::runtime_error("An error was logged: " + log.Errors().front());
    for (const std::string& warning : log.Warnings()) fmt::print("warning: {}\n", warning);
    log.Clear();
}

void Watchdog::CheckWayOn() {
    const double now = clock.Seconds();
    const bool inPanel = Sight::TopPanel() || Sight::AdvertIsShowing();
    // Play renews both times, a panel with reachable buttons only `lastWayOn`. A panel that opens
    // at 100 s without such a button is reported after 115 s, one with them after 400 s.
    if (GameStage::IsPlaying() && !inPanel)
        lastPlay = lastWayOn = now;
    else if (inPanel && !Sight::ReachableButtons().empty())
        lastWayOn = now;
    if (now - lastWayOn > LongestWait || now - lastPlay > LongestVisit)
        throw std::runtime_error(inPanel ? "The open panel has no working way on." : "The hero cannot be steered.");
}

} // namespace Playtest
