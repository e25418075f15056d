/*
 * Passes the bot's steering and taps on to the stage, which delivers them as the caller runs
 * frames. One finger does all the tapping, so each Tap needs a LiftFinger before the next can
 * succeed.
 */
#include "playtest/bot/Hands.h"

#include "engine/ui/Button.h"
#include "game_support/GameStage.h"

namespace Playtest {

void Hands::SteerTowards(const Engine::Vec3& goal) {
    game.SteerTowards(goal);
}

void Hands::Steer(const Engine::Vec3& direction) {
    game.Steer(direction);
}

void Hands::LetGo() {
    game.LetGo();
}

bool Hands::Tap(const Engine::Button* button) {
    // A set `fingerAt` means that a tap is still held, so a second one is refused.
    if (fingerAt || !button || !button->IsReachable()) return false;
    fingerAt = button->ScreenPoint();
    game.Press(*fingerAt);
    return true;
}

void Hands::LiftFinger() {
    // Lifts where it pressed, even if the button has since moved or gone. Without a tap to end,
    // nothing happens.
    if (fingerAt) game.Release(*fingerAt);
    fingerAt.reset();
}

} // namespace Playtest
