/*
 * Tries out the platform layer on a simulated stage, except for web requests, which go to a
 * loopback server, and the SIGTERM test, which starts a real SdlPlatform. What must survive a run
 * is written first, the run is ended by a quit, a kill or a signal, and the value is then read
 * back from storage.
 */
#include "engine/platform/Application.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/WebRequest.h"
#include "engine/services/Preferences.h"
#include "engine/services/SaveFile.h"
#include "support/LoopbackServer.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <thread>

namespace Engine {
namespace {

using namespace std::chrono_literals;
using Result = WebRequest::Result;

TEST(Application, OpensWebAddressesAndNothingElse) {
    const Testing::Stage stage;
    const std::string store = "https://store.example.com/store/apps/details?id=a.b&hl=en";
    for (const char* url : {"", "file:///etc/passwd", "--help", "/bin/sh", "javascript:alert(1)", " https://a.example",
                            "https://a.example/ --flag", "https://a.example/\n", "https://a.example/`id`"}) {
        Application::OpenUrl(url);
    }
    Application::OpenUrl(store);
    EXPECT_THAT(stage.platform.openedUrls, testing::ElementsAre(store));
    // One logged error for each of the nine refused strings; the valid address adds none.
    EXPECT_EQ(stage.log.Errors().size(), 9u);
}

/// Saves the calendar whenever focus goes, as the game saves its progress.
class Diary final : public Component {
    void OnApplicationFocus(bool hasFocus) override {
        if (hasFocus) return;
        SaveFile file;
        file.Save("left", Calendar::Now());
        EXPECT_TRUE(file.Flush());
    }
};

TEST(Application, CountsQuittingAsALossOfFocusEvenWithoutFocus) {
    Testing::Stage stage({.start = [] { SceneObject::Create("Diary").AddComponent<Diary>(); }});
    stage.SetFocus(false);
    stage.Step(58);
    // Focus is already gone, and losing it saved an earlier time, so FirstStart + 1s can only come
    // from a second call on quitting. The clock then jumps from 12:00:01 on 1 June to the same
    // time on 4 June.
    stage.Restart(72h);

    SaveFile file;
    file.Read();
    EXPECT_EQ(file.Load("left", DateTime()), Testing::Stage::FirstStart + 1s);
    EXPECT_EQ(ToFileStamp(Calendar::Now()), "2025-06-04_12-00-01");
}

TEST(ApplicationDeathTest, SavesInTheUsersDataFolderWhenTerminated) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // A process of its own, whose signals nobody else has claimed.
    const auto play = [] {
        // Declared first and so destroyed last: the runtime and the platform go before their
        // folder does.
        const Testing::TemporaryFolder home;
        setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SdlPlatform platform("Test", "diary");
        Runtime runtime({.contentFolder = Application::FindContentFolder(), .platform = &platform});
        SceneObject::Create("Diary").AddComponent<Diary>();
        const bool ran = runtime.RunFrame();
        // The default action would end the process here. Instead the next RunFrame has to return
        // false, and by then the save must be on disk.
        std::raise(SIGTERM);
        return ran && !runtime.RunFrame() && !home.Read("diary/save.json").empty();
    };
    EXPECT_EXIT(std::_Exit(play() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(Preferences, OutliveTheRunUntilTheyAreDeleted) {
    Testing::Stage stage;
    Preferences::Set("asked", true);
    stage.KillAndRestart();
    EXPECT_TRUE(Preferences::Get("asked", false));
    Preferences::DeleteAll();
    stage.KillAndRestart();
    EXPECT_FALSE(Preferences::Get("asked", false));
}

// Sets no limit of its own: the request's time limit is what ends the loop. The second Poll has to
// repeat the final result.
Result Await(const WebRequest& request) {
    while (request.Poll() == Result::InProgress) std::this_thread::sleep_for(1ms);
    return request.Poll();
}

TEST(WebRequests, AskForHeadersOnlyAndTellHowItEnded) {
    const Testing::LoopbackServer server;
    for (const auto& [status, result] : {std::pair(204, Result::Success), std::pair(503, Result::ProtocolError)}) {
        const WebRequest request(server.Url(), 20.0f);
        EXPECT_EQ(request.Poll(), Result::InProgress);
        EXPECT_THAT(server.Answer(status), testing::StartsWith("HEAD / "));
        EXPECT_EQ(Await(request), result);
    }
    // Nobody calls Answer for this request, so its 0.05 seconds run out.
    EXPECT_EQ(Await(WebRequest(server.Url(), 0.05f)), Result::ConnectionError);
    EXPECT_EQ(Await(WebRequest("file:///dev/null", 1.0f)), Result::ConnectionError);
}

} // namespace
} // namespace Engine
