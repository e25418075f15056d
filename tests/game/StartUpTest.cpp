/*
 * Boots the game from a full save, from none and from a foreign one, and checks the start-up
 * steps, the loading overlay and what ends up in the save file. Veteran builds the full save,
 * Stored reads back what the game last wrote, and Changes turns the difference into lines, so an
 * empty string means that nothing moved. The step lines in the game's log are the clock: the tests
 * wait for them or count them to know how far start-up has come.
 */
#include "engine/content/Fields.h"
#include "engine/core/Names.h"
#include "engine/platform/Device.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game_support/GameStage.h"
#include "progression/items/Item.h"
#include "shell/startup/GameController.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Skyhaul;
using Testing::GameSetup;
using Testing::GameStage;

// The worn gear is added by Veteran.
constexpr std::string_view VeteranRecords = R"({
    "LevelController.World": 4, "CurrencyType.Coin": 431, "CurrencyType.Key": 17, "CurrencyType.Ticket": 2,
    "Settings.Data": {"musicValue": 0.5, "soundsValue": 0.25, "vibro": false, "screenshake": false},
    "Armory.Data.Levels": {"weaponLevel": 4, "headdressLevel": 2, "torsoLevel": 3, "bootsLevel": 1},
    "Market.Capacity.Lvl": 3,
    "Garage.Last.Selected.Transport": 1,
    "vehicle_board": {"unlock": true, "speedLevel": 2}, "vehicle_scooter": {"unlock": true, "speedLevel": 1},
    "vehicle_rocket": {"unlock": false, "speedLevel": 1}, "vehicle_saucer": {"unlock": true, "speedLevel": 3},
    "PetShop.Last.Selected.Pet": 2,
    "pet_pup": {"unlock": true, "attackSpeedLevel": 1, "damageLevel": 3},
    "pet_owl": {"unlock": true, "attackSpeedLevel": 2, "damageLevel": 1},
    "pet_dino": {"unlock": true, "attackSpeedLevel": 1, "damageLevel": 2},
    "pet_dragon": {"unlock": true, "attackSpeedLevel": 2, "damageLevel": 2},
    "pet_drone": {"unlock": false, "attackSpeedLevel": 1, "damageLevel": 0},
    "Training.TopUps": {"coins": 1344, "keys": 256},
    "Experience.Data": {"currentLevel": 6, "currentExperience": 120},
    "ChestMaster.DropChanceData": {"probabilityLevel": 3, "interactable": true, "Time": "2025-05-31T08:30:00.000"},
    "Total.chest.opened": 21,
    "UnlockerZone.Zone0": {"currentKeysPaid": 4, "unlockEventSent": true},
    "UnlockerZone.Zone1": {"currentKeysPaid": 5, "unlockEventSent": true},
    "UnlockerZone.Zone2": {"currentKeysPaid": 2, "unlockEventSent": false},
    "UnlockerZone.Zone3": {"currentKeysPaid": 0, "unlockEventSent": true},
    "HostageZone.Zone1": {"currentUpgradeLevel": 2, "status": 1},
    "HostageZone.Zone2": {"currentUpgradeLevel": 1, "status": 2},
    "RateUs.Data": {"canShow": false, "loveIt": true, "PinaltyTime": "2025-05-20T10:00:00.000"}
})";

/// A player well into the game: every record that the game keeps, each away from its default, as the game writes it.
GameSetup Veteran(bool secondVersion) {
    // Without waiting for play the stage is handed over before the first step is logged, so that a
    // test can follow start-up from its beginning.
    GameSetup setup{.secondVersion = secondVersion, .waitForPlay = false};
    const nlohmann::json records = nlohmann::json::parse(VeteranRecords);
    // Saved records are JSON text under their key, so each value is dumped again: the number 431
    // becomes "431" and an object becomes its whole text.
    for (const auto& [key, value] : records.items()) setup.saved[key] = value.dump();
    // Each item type gets a record under its own name. Levels alternate between 3 and 4 and the
    // second stat counts up from 8, so neighbouring slots differ and a mix-up between them would
    // show as a change.
    for (int slot = 0; slot < ItemTypeCount; ++slot) {
        Item gear;
        gear.Type = static_cast<ItemType>(slot);
        gear.Rarity = Rarity::Blue;
        gear.Level = 3 + slot % 2;
        gear.SkinId = 2;
        gear.Stats = ItemStats(9, 8 + slot, 14, 7, 30);
        setup.saved[std::string(Engine::NameOf(gear.Type))] = nlohmann::json(gear.ToJson()).dump();
    }
    return setup;
}

// The parser throws on text that is not whole JSON, so a save that was cut short fails the test
// here and never reaches the comparison.
nlohmann::json Stored(const GameStage& game) {
    return nlohmann::json::parse(game.data.Read("save.json"));
}

/// One line for each record that is not as it was: "key: before -> after".
std::string Changes(const nlohmann::json& before, const nlohmann::json& after) {
    std::string changes;
    // The key is looked for first because operator[] on a constant JSON object must not be given a
    // key that is absent.
    const auto text = [](const nlohmann::json& saved, const std::string& key) {
        return saved.contains(key) ? saved[key].dump() : "(none)";
    };
    // This pass finds records that were changed or added; those that vanished are not in `after`
    // and need the second pass. Values are compared as text, so a number 1 that comes back as 1.0
    // counts as a change.
    for (const auto& [key, value] : after.items()) {
        const std::string was = text(before, key);
        if (was != value.dump()) changes += fmt::format("{}: {} -> {}\n", key, was, value.dump());
    }
    for (const auto& [key, value] : before.items()) {
        if (!after.contains(key)) changes += fmt::format("{}: {} -> (none)\n", key, value.dump());
    }
    return changes;
}

TEST(StartUp, RunsOneStepInEachFrameBehindTheOverlayWithoutWaitingForTheFrameRateAndThenLetsGoOfItsPicture) {
    GameStage game({.secondVersion = true, .waitForPlay = false});
    // These references point into the overlay, so they may be read only until "Loading" is gone,
    // further down.
    const auto& progress = game.Find<Engine::Slider>("Loading/Progress");
    const auto& tip = game.Find<Engine::Text>("Loading/Tip");
    // A weak pointer does not keep the picture alive, so expired() tells whether anything in the
    // game still holds it. A shared pointer here would make the last check on it fail for good.
    const std::weak_ptr<Engine::Sprite> picture = Engine::LoadAsset<Engine::Sprite>("sprites/ui/loading");
    EXPECT_EQ(tip.GetText(), "Tips: ZZ-zz-zz...");

    ASSERT_TRUE(game.RunUntil([&] { return game.log.Count("Step 1:") > 0; }, 1.0f));
    EXPECT_TRUE(GameController::SecondVersion());
    EXPECT_EQ(tip.GetText(), "Waking up the save elves...");
    for (int step = 1; step <= 8; ++step) {
        // The two counts together prove one step to a frame: the total has grown by exactly one,
        // and it was this step's line that came. The colon keeps "Step 1:" from matching a longer
        // number.
        EXPECT_EQ(game.log.Count("Step "), step);
        EXPECT_EQ(game.log.Count(fmt::format("Step {}:", step)), 1);
        // The bar shows the steps already finished, not the one just logged: 0 at step 1, 0.5 at
        // step 5, and 1 only in the frame after step 8.
        EXPECT_EQ(progress.Value(), static_cast<float>(step - 1) / 8.0f);
        EXPECT_TRUE(Engine::Device::Current().loading);
        game.Step();
    }
    EXPECT_EQ(progress.Value(), 1.0f);
    EXPECT_FALSE(picture.expired());
    game.Step();
    EXPECT_EQ(game.TryFind("Loading"), nullptr);
    EXPECT_TRUE(picture.expired()) << "gone before the world is first drawn";
    game.WaitForPlay();
    EXPECT_FALSE(Engine::Device::Current().loading) << "play keeps to the frame rate";
}

TEST(StartUp, BringsAFreshInstallToPlayInBothModesWithoutComplaint) {
    for (const bool secondVersion : {false, true}) {
        GameStage game({.secondVersion = secondVersion, .writeSave = false});
        EXPECT_TRUE(game.WalkTo({0.0f, 0.0f, 6.0f}));
        // ElementsAre accepts exactly one event, so a level that is reported twice fails as well.
        EXPECT_THAT(game.Events("level_start"), testing::ElementsAre(testing::HasSubstr(R"("level_name":"World 1")")));
        game.Restart(); // From the save that it wrote itself.
        EXPECT_EQ(game.log.Problems(), "");
    }
}

TEST(StartUp, TakesASaveThatHoldsNoneOfTheGamesKeysForDamageAndCarriesOnFromTheBackup) {
    // Both texts are valid JSON, so it is the lack of known keys that must give them away, not a
    // parsing error.
    for (const std::string foreign : {"{}", R"({"theme": "dark", "volume": 3})"}) {
        SCOPED_TRACE(foreign);
        // Declared before the game so that it is destroyed after it, and inside the loop so that
        // each pass starts without files from the last; otherwise the second damaged file could
        // not be expected under number 1.
        const Testing::TemporaryFolder data;
        data.Write("save.json", foreign);
        data.Write("save.json.bak", R"({"Init": true, "CurrencyType.Coin": 40})");
        GameStage game({.dataFolder = data.Path()});
        EXPECT_EQ(game.Coins(), 40);
        EXPECT_EQ(game.log.Count("Carrying on from the backup"), 1);
        EXPECT_THAT(game.log.Errors(), testing::ElementsAre(testing::HasSubstr("holds none of the keys of a save")));

        // A second start must find the coins again, the backup must still hold them, and the
        // foreign file must have been set aside unaltered.
        game.Restart();
        EXPECT_EQ(game.Coins(), 40);
        EXPECT_THAT(data.Read("save.json.bak"), testing::HasSubstr("40"));
        EXPECT_EQ(data.Read("save.json.damaged-1"), foreign);
    }
}

TEST(StartUp, LeavesEveryStoredRecordAsItWasWhenQuitAtAnyStep) {
    // Steps 1 to 8 are awaited by their log lines; 9 stands for play itself, which is awaited by
    // WaitForPlay.
    constexpr int InPlay = 9;
    for (const bool secondVersion : {false, true}) {
        GameStage game(Veteran(secondVersion));
        const std::string veteran = game.data.Read("save.json");
        for (int step = 1; step <= InPlay; ++step) {
            const std::string line = fmt::format("Step {}:", step);
            // The log runs on through the restarts, so an earlier pass may have left this line
            // already. Only a count above the one taken here shows that the present start has
            // reached the step.
            const int seen = game.log.Count(line);
            if (step < InPlay) {
                ASSERT_TRUE(game.RunUntil([&] { return game.log.Count(line) > seen; }, 10.0f));
            } else {
                game.WaitForPlay();
            }
            game.Quit();
            EXPECT_EQ(Changes(nlohmann::json::parse(veteran), Stored(game)), "")
                << "mode " << secondVersion + 1 << ", quit after step " << step;
            // The order matters: quitting may write the save, so the original text goes back only
            // afterwards, and before the restart that reads it. Each pass thus begins from the
            // same records, whatever the last one did.
            game.data.Write("save.json", veteran);
            game.Stage::KillAndRestart();
        }
        EXPECT_EQ(game.log.Problems(), "");
    }
}

} // namespace
