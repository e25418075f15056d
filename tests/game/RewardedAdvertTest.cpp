#include "engine/ui/Text.h"
#include "game_support/GameStage.h"
#include "monetisation/ads/AdHandler.h"
#include "monetisation/ads/RewardButtonState.h"

#include <gmock/gmock.h>

namespace {

using namespace Skyhaul;
using testing::ElementsAre;
using Testing::GameStage;
using testing::HasSubstr;

/// Asks for rewards and notes the answers.
struct Asker {
    void Ask() {
        AdHandler::Instance()->RewardedAdViewer().ShowRewardedAd([this](bool earned) { answers.push_back(earned); },
                                                                 "test");
    }

    std::vector<bool> answers;
};

TEST(RewardedAdvert, TicketsGoFirstAndTheButtonsCountThem) {
    GameStage game({.tickets = 2, .adBlock = true});
    game.Spawn("ui/widgets/reward_button", &game.Find("DefaultCanvas").GetTransform())
        .GetComponent<RewardButtonState>()
        ->Initialise();
    int watched = 0;
    AdHandler::Instance()->RewardedAdViewer().onAdWatched.Add([&] { ++watched; });

    Asker asker;
    asker.Ask();
    EXPECT_EQ(game.Find<Engine::Text>("RewardButton/TicketGroup/Label").GetText(), "1");
    EXPECT_EQ(game.TryFind("RewardButton/FreeGroup"), nullptr);
    asker.Ask();
    EXPECT_EQ(game.TryFind("RewardButton/TicketGroup"), nullptr);
    EXPECT_NE(game.TryFind("RewardButton/FreeGroup"), nullptr);
    EXPECT_EQ(watched, 0);

    asker.Ask();
    EXPECT_THAT(asker.answers, ElementsAre(true, true, true));
    EXPECT_EQ(watched, 1);
    EXPECT_TRUE(game.Events("video_ads_started").empty());
}

TEST(RewardedAdvert, ARequestDuringAnAdvertDoesNotTakeItsReward) {
    GameStage game;
    Asker first;
    Asker second;
    first.Ask();
    game.Run(1.0f);
    second.Ask();
    ASSERT_TRUE(game.WatchAdvert());
    EXPECT_THAT(first.answers, ElementsAre(true));
    EXPECT_THAT(second.answers, ElementsAre(false));
}

TEST(TeleportButton, IsFreeOnceAndThenNeedsAWholeAdvert) {
    GameStage game;
    const auto teleportFromAway = [&] {
        game.PlaceHero({0.0f, 0.0f, 5.0f});
        EXPECT_TRUE(game.Tap("TeleportButton"));
        game.Run(1.0f);
    };
    const auto isHome = [&] { return Engine::Length(game.HeroPosition()) < 0.5f; };

    EXPECT_EQ(game.TryFind("TeleportButton/AdvertMark"), nullptr);
    teleportFromAway();
    EXPECT_TRUE(isHome());
    EXPECT_NE(game.TryFind("TeleportButton/AdvertMark"), nullptr);

    teleportFromAway();
    ASSERT_TRUE(game.Tap("HouseAdvert/Close"));
    game.Run(1.0f);
    EXPECT_FALSE(isHome());

    teleportFromAway();
    ASSERT_TRUE(game.WatchAdvert());
    EXPECT_TRUE(isHome());
    EXPECT_THAT(game.Events("video_ads_watch"), ElementsAre(HasSubstr("canceled"), HasSubstr("watched")));
    EXPECT_THAT(game.Events("video_ads_started"), testing::Each(HasSubstr("reward_teleport_home")));
}

} // namespace
