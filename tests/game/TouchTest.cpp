/*
 * Drives the stick, a vendor's panel and the safe area in a whole running game and checks what the
 * controls and the HUD make of them. Each test starts a stage of its own, so none relies on what
 * another left behind.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game_support/GameStage.h"
#include "shell/hud/UIController.h"
#include "shell/input/TouchControls.h"
#include "shell/popups/UIFactory.h"

#include <gmock/gmock.h>

namespace {

using namespace Skyhaul;
using Testing::GameStage;

TEST(Joystick, GivesRawGroundVectorsAndKeepsTheLastWhileOff) {
    GameStage game;
    auto& controls = game.Find<TouchControls>("JoystickCanvas");
    // Its length is 0.5, well inside the unit circle, so a vector that came back normalised to
    // length 1 would be caught.
    const Engine::Vec3 push(-0.3f, 0.0f, 0.4f);
    game.Steer(push);
    game.Step();
    EXPECT_LT(Engine::Distance(controls.GetMoveVector(), push), 0.01f);
    EXPECT_TRUE(controls.IsControls());

    controls.Disable();
    game.Step();
    EXPECT_EQ(controls.GetMoveVector(), Engine::Zero);
    EXPECT_FALSE(controls.IsControls());
    // Switching off silences GetMoveVector only; FormatInput still gives the last push.
    EXPECT_LT(Engine::Distance(controls.FormatInput(), push), 0.01f);

    controls.Enable();
    EXPECT_EQ(controls.GetMoveVector(), Engine::Zero) << "the stick was let go when it was switched off";
}

TEST(Joystick, LightsOneQuadrantAtATime) {
    GameStage game;
    // Gives the numbers of all lit quadrants in one string, so two lit at once would read "01" and
    // fail, and none reads as empty.
    const auto litFor = [&](float x, float z, bool control = true) {
        game.Find<TouchControls>("JoystickCanvas").DirectionMoves({x, 0.0f, z}, control);
        std::string lit;
        for (const std::string number : {"0", "1", "2", "3"}) {
            if (game.Find<Engine::Image>("Quadrant" + number).IsEnabled()) lit += number;
        }
        return lit;
    };
    EXPECT_EQ(litFor(1.0f, 1.0f), "0");
    EXPECT_EQ(litFor(1.0f, 0.0f), "1");
    EXPECT_EQ(litFor(0.0f, 0.0f), "2");
    EXPECT_EQ(litFor(0.0f, 1.0f), "3");
    EXPECT_EQ(litFor(0.0f, 1.0f, false), "");
}

TEST(Hud, AVendorPanelHidesTheButtonsButNotTheSettings) {
    GameStage game;
    game.WalkTo(game.Find("MarketPoint").GetTransform().Position());
    // The walk's own result is not checked, as the popup appearing is what counts.
    ASSERT_TRUE(game.RunUntil([] { return UIFactory::Instance()->HasPopup(PopupsName::MARKET); }, 5.0f));
    EXPECT_FALSE(game.Find<Engine::Button>("TeleportButton").IsReachable());
    const auto& buttons = game.Find<Engine::Canvas>("HudButtons");
    EXPECT_FALSE(buttons.IsEnabled()) << "A wide screen would show them, inert.";
    game.Run(1.0f);
    // The settings open on top of the vendor's panel, so they are closed first.
    ASSERT_TRUE(game.Tap("SettingsButton"));
    game.Run(1.0f);
    ASSERT_TRUE(game.Tap("SettingsPanel/CloseButton"));
    ASSERT_TRUE(game.Tap("MarketPanel/CloseButton"));
    EXPECT_TRUE(game.WalkTo(Engine::Zero));
    EXPECT_TRUE(buttons.IsEnabled());
    EXPECT_EQ(game.log.Problems(), "");
}

TEST(Hud, PullsItsTopCornerOutOfTheNotchWhenTheScreenChanges) {
    GameStage game;
    Engine::RectTransform& top = Engine::RectTransform::Of(game.Find("TopArea"));
    EXPECT_EQ(top.AnchorMax(), Engine::Vec2(1.0f));

    game.platform.notchHeight = 48.0f;
    UIController::Instance()->RefreshSafeAreas();
    const float height = static_cast<float>(game.platform.screenSize.y);
    // The anchor is the share of the height left below the notch: on a screen 1000 high, a notch
    // of 48 gives 0.952.
    EXPECT_EQ(top.AnchorMax(), Engine::Vec2(1.0f, (height - 48.0f) / height));

    // The anchor is spoilt by hand: had the refresh recomputed it with the screen unchanged, the
    // notch's value would be back.
    top.SetAnchorMax(Engine::Vec2(1.0f));
    UIController::Instance()->RefreshSafeAreas();
    EXPECT_EQ(top.AnchorMax(), Engine::Vec2(1.0f)) << "nothing changed on the screen";

    // The notch stays at 48, so a screen 100 higher leaves height + 100 - 48, which is height +
    // 52.
    game.platform.screenSize.y += 100;
    UIController::Instance()->RefreshSafeAreas();
    EXPECT_EQ(top.AnchorMax(), Engine::Vec2(1.0f, (height + 52.0f) / (height + 100.0f)));
}

} // namespace
