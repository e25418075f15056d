/*
 * Drives the settings panel, the rating prompt, the cheat menu and the hotkeys through taps and
 * keys, as a player would, and checks their effect on the game. What has to last is checked after
 * Restart, which starts the game again on the stored data and can let hours pass in between.
 * Effects outside the game, such as vibrations and opened pages, are read from the stage's
 * platform, and logged events show what was reported.
 */
#include "game/GearStage.h"
#include "game_support/GameStage.h"

#include "engine/audio/AudioMixer.h"
#include "engine/content/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioController.h"
#include "gameplay/zones/Zone.h"
#include "gameplay/zones/ZoneManager.h"
#include "monetisation/services/local/LocalServices.h"
#include "shell/levels/LevelController.h"
#include "shell/save/SaveController.h"
#include "shell/settings/Settings.h"
#include "shell/startup/GameController.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace Skyhaul {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Testing::GameStage;
using testing::HasSubstr;

float Gain(const std::string& group) {
    // The part after the hash picks one group out of the mixer asset.
    return Engine::LoadAsset<Engine::AudioMixerGroup>("audio/mixer#" + group)->Gain();
}

TEST(SettingsPanel, GovernsTheGameAndIsKeptOverARestart) {
    GameStage game;
    // The music is audible at first, so the zero at the end comes from the drag.
    EXPECT_NEAR(Gain("Music"), 0.316f, 1e-3f);
    game.Tap("SettingsButton");
    const Engine::Vec2 middle = GameStage::Find<Engine::Slider>("SettingsPanel/Music/Slider").ScreenPoint();
    game.Press(middle);
    // The left edge of the screen lies beyond the slider's end, which takes it to its lowest
    // value; y stays the same throughout.
    game.Drag({0.0f, middle.y});
    game.Release({0.0f, middle.y});
    game.Tap("Vibration/Switch");
    game.Tap("Shake/Switch");
    EXPECT_EQ(GameStage::Find<Engine::Text>("Shake/Label").GetText(), "OFF");

    game.Restart();
    Orvelle::AudioController::TapPeekVibrate();
    EXPECT_EQ(game.platform.vibrations, 0);
    EXPECT_FALSE(Settings::Screenshake());
    EXPECT_EQ(Gain("Music"), 0.0f);
    EXPECT_EQ(Gain("Sfx"), 1.0f);
}

TEST(SettingsPanel, StoredVolumesAreClamped) {
    GameStage game({.saved = {{"Settings.Data", R"({"musicValue": 7, "soundsValue": -3})"}}});
    // Saving writes the values back, so the file shows what the game made of them: 7 became 1.0
    // and -3 became 0.0.
    ASSERT_TRUE(SaveController::Instance()->SaveAllData());
    EXPECT_THAT(game.data.Read("save.json"), testing::ContainsRegex(R"("musicValue": 1\.0,\s*"soundsValue": 0\.0)"));
}

TEST(SettingsPanel, OffersTheConsentDialogOnlyWhereItIsAsked) {
    for (const bool asked : {false, true}) {
        // The condition is set in the prepare step, so that it holds before the panel is first
        // opened.
        GameStage game(
            {.prepare = [asked] { LocalServices::Current().adverts.conditions.regionRequiresConsent = asked; }});
        game.Tap("SettingsButton");
        const Engine::SceneObject* button = GameStage::TryFind("SettingsPanel/ConsentButton");
        ASSERT_EQ(button != nullptr, asked);
        if (!asked) continue;
        ASSERT_TRUE(game.Tap("SettingsPanel/ConsentButton"));
        EXPECT_TRUE(GameStage::TryFind("HouseConsent"));
    }
}

/// Bottom and top of a widget on the canvas.
std::pair<float, float> Span(std::string_view path) {
    const auto& rect = GameStage::Find<Engine::RectTransform>(path);
    const Engine::Rect& local = rect.LocalRect();
    // Going through the transform includes the widget's scale, so spans of different widgets can
    // be subtracted from one another.
    return {rect.GetTransform().TransformPoint({local.position, 0.0f}).y,
            rect.GetTransform().TransformPoint({local.Max(), 0.0f}).y};
}

TEST(SettingsPanel, ClosesUpWhenTheRateButtonGoes) {
    GameStage game;
    game.Tap("SettingsButton");
    const auto margins = [] {
        const auto [bottom, top] = Span("SettingsPanel/Panel");
        // The gap under the lowest entry and the one above the highest; both must survive when the
        // panel shrinks between them.
        return std::pair(Span("SettingsPanel/Version").first - bottom, top - Span("SettingsPanel/Music").second);
    };
    // Everything is measured before the tap, because the button is gone afterwards.
    const auto shown = margins();
    const float height = Span("SettingsPanel/Panel").second - Span("SettingsPanel/Panel").first;
    const float rateButton = Span("SettingsPanel/RateButton").second - Span("SettingsPanel/RateButton").first;

    ASSERT_TRUE(game.Tap("SettingsPanel/RateButton"));
    game.Step();
    const auto [bottom, top] = margins();
    EXPECT_NEAR(bottom, shown.first, 0.5f);
    EXPECT_NEAR(top, shown.second, 0.5f);
    // The panel loses the button and the 16 units of spacing that went with it: one 900 high with
    // a button of 100 ends at 784.
    EXPECT_NEAR(Span("SettingsPanel/Panel").second - Span("SettingsPanel/Panel").first, height - rateButton - 16.0f,
                0.5f);
}

bool IsAskedOnLeavingTheFirstZone(GameStage& game) {
    // The prompt is tied to leaving the zone, so the hero has to be inside it before he is put
    // back home.
    game.PlaceHero(LevelController::ZoneManager()->FindZoneByNumber(0)->Middle().Position());
    game.PlaceHero(Engine::Zero);
    return GameStage::TryFind("RateUsPanel") != nullptr;
}

TEST(RateUs, ANoHoldsForThreeDaysAndAYesForGood) {
    GameStage game({.tutorial = Testing::TutorialBefore(TrainingType::RESCUE_HOSTAGE)});
    ASSERT_TRUE(IsAskedOnLeavingTheFirstZone(game));
    game.Tap("NotMuchButton");
    game.Restart(71h);
    EXPECT_FALSE(IsAskedOnLeavingTheFirstZone(game));
    // Together with the 71 hours before, this makes exactly 72, so the prompt is due again at
    // three full days and not only after them.
    game.Restart(1h);
    ASSERT_TRUE(IsAskedOnLeavingTheFirstZone(game));
    game.Tap("LoveItButton");
    EXPECT_THAT(game.platform.openedUrls, ElementsAre(HasSubstr("/store/apps/details?id=com.example.skyhaul")));

    // Well past the three days after which a no would run out, so only the yes can be what keeps
    // the prompt away.
    game.Restart(100h);
    EXPECT_FALSE(IsAskedOnLeavingTheFirstZone(game));
    game.Tap("SettingsButton");
    EXPECT_FALSE(GameStage::TryFind("RateButton"));
    EXPECT_THAT(game.Events("rate_us"), ElementsAre(HasSubstr(R"("rate_result":1)"), HasSubstr(R"("rate_result":5)")));
}

TEST(RateUs, AYesFromTheSettingsEndsThePromptBeforeItWasAsked) {
    GameStage game({.tutorial = Testing::TutorialBefore(TrainingType::RESCUE_HOSTAGE)});
    game.Tap("SettingsButton");
    ASSERT_TRUE(game.Tap("SettingsPanel/RateButton"));
    EXPECT_FALSE(GameStage::TryFind("SettingsPanel/RateButton"));
    EXPECT_THAT(game.platform.openedUrls, ElementsAre(HasSubstr("/store/apps/details?id=")));
    game.Tap("SettingsPanel/CloseButton");
    // Leaving the zone would have raised the first prompt here, had the answer not been given in
    // the settings.
    EXPECT_FALSE(IsAskedOnLeavingTheFirstZone(game));

    game.Restart();
    game.Tap("SettingsButton");
    EXPECT_FALSE(GameStage::TryFind("SettingsPanel/RateButton"));
    EXPECT_THAT(game.Events("rate_us"), ElementsAre(HasSubstr(R"("rate_result":5)")));
}

TEST(CheatMenu, AddsOnlyPositiveWholeAmounts) {
    GameStage game({.cheatMenu = true});
    game.Tap("CheatButton");
    for (const char* typed : {"25", "x1", "-4", "3.5", "99999999999", " ", " 5 "}) {
        GameStage::Find<Engine::InputField>("InputField").SetText(typed);
        game.Tap("MoneyButton");
    }
    // Only 25 and the 5 between spaces count; letters, a negative, a fraction, a number too large
    // for an int and a blank add nothing.
    EXPECT_EQ(game.Coins(), 30);
    game.Tap("InputField");
    // Goes through tap and keyboard this time, where the loop above set the text directly.
    game.Type("7");
    game.Tap("KeysButton");
    EXPECT_EQ(game.Keys(), 7);
}

TEST(CheatMenu, SwitchesAdvertsAndTheInterfaceAndTeleports) {
    GameStage game({.cheatMenu = true});
    game.Tap("CheatButton");
    game.Tap("SkipAdverts/Switch");
    EXPECT_TRUE(GameController::AdBlock());
    game.Tap("TeleportToExit");
    EXPECT_NEAR(GameStage::HeroPosition().z, 160.0f, 0.1f);

    const auto& settingsButton = GameStage::Find<Engine::TouchArea>("SettingsButton");
    for (const bool hidden : {true, false}) {
        // The first pass hides the interface with the switch. The second does not touch the
        // switch: opening the menu again is what brings the interface back.
        game.Tap(hidden ? "Interface/Switch" : "CheatButton");
        game.Tap("CheatPanel/CloseButton");
        EXPECT_EQ(settingsButton.IsReachable(), !hidden);
    }
}

TEST(CheatMenu, ForcesTheRarityOfTheNextChestUntilSetBack) {
    Testing::GearStage game({.keys = 1, .cheatMenu = true});
    game.Tap("CheatButton");
    game.Tap("SetRarityGoldButton");
    EXPECT_EQ(game.TextOf("ForcedRarity"), "GOLD");
    // The later choice replaces gold, and it has to hold after the menu is closed.
    game.Tap("SetRarityBlueButton");
    game.Tap("CheatPanel/CloseButton");
    game.VisitChestMaster();
    game.OpenChest();
    EXPECT_EQ(game.Opener().LastGeneratedItem().Rarity, Rarity::Blue);
    ASSERT_TRUE(game.Tap("EquipButton"));
    game.Tap("CheatButton");
    game.Tap("SetRarityDefaultButton");
    EXPECT_EQ(game.TextOf("ForcedRarity"), "DEFAULT");
}

TEST(Hotkeys, HoldTimeAndLeaveProgressAlone) {
    GameStage game({.coins = 12, .draw = true});
    EXPECT_FALSE(GameStage::TryFind("CheatButton"));
    game.PressKey(Engine::Key::W);
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);
    game.PressKey(Engine::Key::E);
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    game.PressKey(Engine::Key::Q);
    // The stage's clock fixes the name down to the minute; the seconds are left open because they
    // depend on how long the game has run.
    const auto isScreenshot = [](const auto& file) {
        return file.path().filename().string().starts_with("screen_2025-06-01_12-00-");
    };
    EXPECT_EQ(std::ranges::count_if(std::filesystem::directory_iterator(game.data.Path()), isScreenshot), 1);
    // The coins are read after a restart, so a loss caused by this key would show in the stored
    // progress too.
    game.PressKey(Engine::Key::R);
    game.Restart();
    EXPECT_EQ(game.Coins(), 12);
}

} // namespace
} // namespace Skyhaul
