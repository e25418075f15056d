#include "playtest/bot/Player.h"

#include "game_support/GameStage.h"
#include "playtest/Sight.h"

namespace Playtest {
namespace {

constexpr double GlanceSeconds = 0.05; ///< Between two looks at the screen.
constexpr double ReadingSeconds = 0.8; ///< Before each tap on a panel.

} // namespace

Player::Player(Testing::GameStage& game, const Clock& clock, const Options& options)
    : clock(clock), hands(game), shopping(options.buying), legs(hands, clock, options.seed) {}

void Player::Act() {
    hands.LiftFinger();
    if (!clock.Every(GlanceSeconds)) return;
    planner.Observe();
    waiting = false;
    // Each new panel is read before it is tapped, by which time it has sprung open and its buttons stand still.
    const std::optional<int> shown = Cover();
    if (shown != std::exchange(cover, shown)) nextTap = clock.Seconds() + ReadingSeconds;
    if (shown) {
        UsePanel();
        return;
    }
    if (Testing::GameStage::IsPlaying())
        Roam();
    else
        hands.LetGo();
}

void Player::TakeHandsOff() {
    hands.LiftFinger();
    hands.LetGo();
}

std::optional<int> Player::Cover() {
    constexpr int Advert = -1;
    constexpr int Inventory = -2;
    if (Sight::AdvertIsShowing()) return Advert;
    if (Shopper::InventoryIsOpen()) return Inventory;
    if (const auto panel = Sight::TopPanel()) return static_cast<int>(*panel);
    return std::nullopt;
}

void Player::UsePanel() {
    hands.LetGo();
    if (clock.Seconds() >= nextTap && shopper.TapNext()) nextTap = clock.Seconds() + ReadingSeconds;
}

void Player::Roam() {
    hands.Tap(Sight::PointedButton());
    shopper.TakeUpBetterWeapon();
    const Errand errand = planner.Next();
    waiting = errand.kind == Errand::Kind::Wait;
    legs.Follow(errand);
}

} // namespace Playtest
