/*
 * Each call of Act() ends a fit that has run out, perhaps begins another, and then lets the
 * player, the monkey's own fingers or both act. BeginFit() rolls the mood of the whole fit at
 * once, and the later frames only read those flags. Fingers and focus are remembered between
 * frames, so that TakeHandsOff() can undo whatever the fit left behind.
 */
#include "playtest/bot/Monkey.h"

#include "engine/ui/Button.h"
#include "game_support/GameStage.h"
#include "monetisation/services/local/LocalServices.h"
#include "playtest/Sight.h"

namespace Playtest {

using Engine::Vec2;

// The complement keeps these rolls apart from those of a generator started with the same seed.
Monkey::Monkey(Testing::GameStage& game, Player& player, const Clock& clock, std::uint64_t seed)
    : game(game), player(player), clock(clock), random(~seed) {}

void Monkey::Act() {
    if (inFit && clock.Seconds() >= fitEnds) {
        TakeHandsOff();
        inFit = false;
    }
    // Panels and adverts are brief, and the most can go wrong in them.
    const bool tempted = (Sight::TopPanel() || Sight::AdvertIsShowing()) && Chance(0.004f);
    if (!inFit && (tempted || clock.Seconds() >= nextFit)) BeginFit();

    if (!inFit || playerGoesOn) player.Act();
    if (!inFit || sitsStill) return;
    for (int index = 0; index < std::ssize(fingers); ++index) MoveFinger(index);
    // Rolled per frame: focus is seldom lost, but once gone it returns after some 20 frames on
    // average.
    if (Chance(hasFocus ? 0.002f : 0.05f)) SetFocus(!hasFocus);
}

void Monkey::TakeHandsOff() {
    player.TakeHandsOff();
    for (int index = 0; index < std::ssize(fingers); ++index) {
        if (const auto spot = std::exchange(fingers[index], std::nullopt)) game.Release(*spot, FirstFinger + index);
    }
    if (!hasFocus) SetFocus(true);
}

void Monkey::BeginFit() {
    inFit = true;
    sitsStill = Chance(Sight::AdvertIsShowing() ? 0.6f : 0.15f);
    playerGoesOn = !sitsStill && Chance(0.4f);
    fitEnds = clock.Seconds() + (sitsStill ? 7.0f : random.Range(0.3f, 4.0f));
    // Counted from the end of this fit, though a panel or an advert may tempt the monkey sooner.
    nextFit = fitEnds + random.Range(2.0f, 25.0f);
    // The player is not called during such a fit, so a finger or stick he held would stay down.
    if (!playerGoesOn) player.TakeHandsOff();

    auto& adverts = Skyhaul::LocalServices::Current().adverts.conditions;
    adverts.failsToLoad = Chance(0.1f);
    if (adverts.displayErrors.empty() && Chance(0.1f)) adverts.displayErrors.emplace_back();
}

void Monkey::MoveFinger(int index) {
    std::optional<Vec2>& spot = fingers[index];
    if (!spot) {
        if (!Chance(0.04f)) return;
        spot = ChooseSpot();
        game.Press(*spot, FirstFinger + index);
    } else if (Chance(0.12f)) {
        game.Release(*std::exchange(spot, std::nullopt), FirstFinger + index);
    } else if (Chance(0.08f)) {
        *spot += random.InsideUnitCircle() * 150.0f;
        game.Drag(*spot, FirstFinger + index);
    }
}

Vec2 Monkey::ChooseSpot() {
    if (Chance(0.5f)) {
        const auto buttons = Sight::ReachableButtons();
        if (!buttons.empty()) return buttons[random.Range(0, static_cast<int>(buttons.size()))]->ScreenPoint();
    }
    // Drawn in a statement of its own, because the order in which arguments are evaluated is
    // unspecified and a seed must give the same spot everywhere.
    const float x = random.Value();
    return Vec2(x, random.Value()) * Vec2(game.platform.screenSize);
}

void Monkey::SetFocus(bool value) {
    hasFocus = value;
    game.platform.queued.focusChanges.push_back(value);
    if (value) game.platform.SkipTime(std::chrono::seconds(random.Range(0, 600)));
}

} // namespace Playtest
