/*
 * Checks what a reward costs, a ticket, an advert or nothing, and when the teleport button may
 * spend it. Requests go through the advert handler and their answers are collected by Asker, so a
 * test can tell a refusal from an answer that has not come. The teleport tests judge by the hero's
 * position and the logged events. The last one runs the button against every entry in a table of
 * situations in which the hero is out of the player's hands.
 */
#include "engine/ui/Text.h"
#include "game/ZoneStage.h"
#include "gameplay/character/ExperienceSystem.h"
#include "monetisation/ads/AdHandler.h"
#include "monetisation/ads/RewardButtonState.h"
#include "shell/wallet/CurrenciesController.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace Skyhaul;
using testing::ElementsAre;
using Testing::GameStage;
using testing::HasSubstr;
using Testing::ZoneStage;

/// Asks for rewards and notes the answers.
struct Asker {
    void Ask() {
        // The callback holds a pointer to this asker, which therefore must stay alive and in place
        // until the answer arrives.
        AdHandler::Instance()->RewardedAdViewer().ShowRewardedAd([this](bool earned) { answers.push_back(earned); },
                                                                 "test");
    }

    std::vector<bool> answers;
};

TEST(RewardedAdvert, TicketsGoFirstAndTheButtonsCountThem) {
    // Two tickets for three requests: the third has to do without one, and the block spares it the
    // advert.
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
    // With adverts blocked, the third reward still counts as a watched advert although none was
    // started; the two paid by ticket do not.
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
    // The second request is answered with a refusal, once, and the advert's reward goes to the
    // first asker alone.
    EXPECT_THAT(second.answers, ElementsAre(false));
}

TEST(TeleportButton, IsFreeOnceAndThenNeedsAWholeAdvert) {
    GameStage game;
    const auto teleportFromAway = [&] {
        game.PlaceHero({0.0f, 0.0f, 5.0f});
        EXPECT_TRUE(game.Tap("TeleportButton"));
        // Time for the teleport to finish or for the advert to come up, so the caller can check
        // either.
        game.Run(1.0f);
    };
    const auto isHome = [&] { return Engine::Length(game.HeroPosition()) < 0.5f; };

    EXPECT_EQ(game.TryFind("TeleportButton/AdvertMark"), nullptr);
    teleportFromAway();
    EXPECT_TRUE(isHome());
    EXPECT_NE(game.TryFind("TeleportButton/AdvertMark"), nullptr);

    teleportFromAway();
    // Closing the advert early earns nothing, so the hero must stay where he was.
    ASSERT_TRUE(game.Tap("HouseAdvert/Close"));
    game.Run(1.0f);
    EXPECT_FALSE(isHome());

    teleportFromAway();
    ASSERT_TRUE(game.WatchAdvert());
    EXPECT_TRUE(isHome());
    // Two events for three teleports, since the free one showed no advert.
    EXPECT_THAT(game.Events("video_ads_watch"), ElementsAre(HasSubstr("canceled"), HasSubstr("watched")));
    EXPECT_THAT(game.Events("video_ads_started"), testing::Each(HasSubstr("reward_teleport_home")));
}

/// A spell in which the game, not the player, has the hero: he stands away from home in all but the take-off.
struct Hold {
    const char* name;
    // Brings a fresh stage into the situation and must leave the hero inactive, which the test
    // relies on after each tap.
    std::function<void(ZoneStage&)> take;
    bool secondVersion = false;
};

/// Walks him into the saucer's beam.
void Board(ZoneStage& game) {
    game.Hero().TeleportInExit();
    game.Steer(Engine::Forward);
    // The hero turning inactive is the sign that the saucer has him. A failed ASSERT leaves only
    // this helper, not the test that called it.
    ASSERT_TRUE(game.RunUntil([&] { return !game.Hero().IsActive(); }, 5.0f));
    game.LetGo();
}

const Hold holds[] = {
    {"boarding",
     [](ZoneStage& game) {
         // Half a second on, he is still being taken aboard and has not yet been moved to the
         // origin.
         Board(game);
         game.Run(0.5f);
     }},
    {"take-off",
     [](ZoneStage& game) {
         Board(game);
         ASSERT_TRUE(game.RunUntil([&] { return game.HeroPosition() == Engine::Zero; }, 3.0f));
     }},
    {"level-up gate",
     [](ZoneStage& game) {
         game.PlaceHero({0.0f, 0.0f, 5.0f});
         ExperienceSystem& experience = game.Hero().Experience();
         // Grants exactly the experience that is missing, so that one level is gained.
         experience.GainExperience(experience.ExperienceToNextLevel(), experience.CurrentLevel());
         game.Run(0.5f);
     },
     true},
    {"dead",
     [](ZoneStage& game) {
         game.PlaceHero({0.0f, 0.0f, 5.0f});
         game.Hero().KillSelf();
     }},
};

TEST(TeleportButton, SpendsNothingAndLeavesTheHeroWhereTheGameHoldsHim) {
    for (const Hold& hold : holds) {
        // Both states of the free teleport are tried, since a tap could wrongly use up either the
        // free one or an advert.
        for (const bool freeOneUsed : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, free teleport used: {}", hold.name, freeOneUsed));
            ZoneStage game(
                {.secondVersion = hold.secondVersion, .saved = {{"UnlockerZone.Zone3", R"({"currentKeysPaid": 1})"}}});
            if (freeOneUsed) {
                ASSERT_TRUE(game.Tap("TeleportButton"));
                game.Run(0.5f);
            }
            hold.take(game);
            const Engine::Vec3 held = game.HeroPosition();
            const auto tapLeavesHimHeld = [&] {
                // The tap itself must land, because a button that cannot be reached would pass the
                // other checks for the wrong reason.
                EXPECT_TRUE(game.Tap("TeleportButton"));
                EXPECT_FALSE(game.Hero().IsActive());
                EXPECT_LT(Engine::Distance(game.HeroPosition(), held), 1.0f);
            };

            tapLeavesHimHeld();
            // The mark shows only if the free teleport was used beforehand, so the refused tap did
            // not consume it.
            EXPECT_EQ(game.TryFind("TeleportButton/AdvertMark") != nullptr, freeOneUsed);
            EXPECT_EQ(game.TryFind("HouseAdvert"), nullptr);
            // With a ticket in hand the button could pay without an advert, so the second tap
            // checks that the ticket is kept too.
            CurrenciesController::Instance()->SetAmount(CurrencyType::Ticket, 1, false);
            tapLeavesHimHeld();
            EXPECT_EQ(game.Tickets(), 1);
            EXPECT_TRUE(game.Events("video_ads_started").empty());
        }
    }
}

} // namespace
