/*
 * Shows rewarded, interstitial and banner adverts of the house network through AdsManager and
 * checks what the player, the asker and the reports get. `conditions` is set to make loading or
 * display go wrong, Start() brings the services up, and Note() gives a callback that adds its
 * outcome to `results`. Reports() hands out the lines written since it was last called, so a test
 * can compare one advert at a time. Settings that matter at the start have to be changed before
 * Start().
 */
#include "Publisher.h"

#include "engine/scene/Time.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Text.h"
#include "monetisation/ads/AdCustomSettings.h"
#include "monetisation/ads/house/HouseConsentDialog.h"
#include "support/LoopbackServer.h"

#include <fmt/core.h>
#include <thread>

namespace BrevantaAds {
namespace {

using namespace testing;
using enum EResultCode;
using Adverts = Testing::Publisher;

constexpr float WholeAdvert = 5.2f; ///< Seconds, with the frames that the callbacks take.

TEST_F(Adverts, WatchedToTheEndHoldTheGameStillThenReward) {
    Start();
    stage.SpawnJson(R"({"components": {"Canvas": {"sortOrder": 100}},
        "children": [{"name": "Below", "components": {"RectTransform": {"size": 200}, "Button": {}}}]})");
    // Half speed rather than full, so that putting the old scale back can be told from simply
    // setting it to 1.
    Engine::Time::SetScale(0.5f);
    ASSERT_EQ(AdsManager::ShowRewarded(&asker, Note(), "chest"), OK);
    const float gameTime = Engine::Time::Now();
    stage.Run(4.5f);
    EXPECT_FALSE(stage.Tap("Below"));
    EXPECT_EQ(stage.Find<Engine::Text>("Countdown/Seconds").GetText(), "1");
    // Game time has stood still while the advert's countdown went on, so the countdown does not
    // depend on the time scale.
    EXPECT_EQ(Engine::Time::Now(), gameTime);
    EXPECT_THAT(results, IsEmpty());

    stage.Run(0.7f);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(Engine::Time::Scale(), 0.5f);
    EXPECT_TRUE(stage.Tap("Below"));
    EXPECT_TRUE(AdsManager::HasLoadedAd(EAdType::REWARDED));
    EXPECT_THAT(Reports(), ElementsAre(AdvertEvent("available", "available"), AdvertEvent("started", "available"),
                                       AdvertEvent("watch", "watched")));
    EXPECT_EQ(stage.log.Problems(), "");
}

TEST_F(Adverts, ClosedEarlyGiveNoRewardEvenWhileTheGameIsPaused) {
    Start();
    Engine::Time::SetScale(0.0f);
    AdsManager::ShowRewarded(&asker, Note(), "chest");
    stage.Run(1.0f);
    ASSERT_TRUE(stage.Tap("HouseAdvert/Close"));
    stage.Run(WholeAdvert);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(Reports().back(), AdvertEvent("watch", "canceled"));
    // The scale is still 0 here, so loading the next advert must not wait for game time either.
    EXPECT_TRUE(AdsManager::HasLoadedAd(EAdType::REWARDED));
}

TEST_F(Adverts, TellNobodyWhenTheAskerIsGone) {
    Start();
    AdsManager::ShowRewarded(&asker, Note(), "chest");
    // The callback belongs to the asker and must not run after it is gone. The advert itself still
    // ends and is reported as watched.
    asker.Destroy();
    stage.Run(WholeAdvert);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(stage.log.Errors(), ElementsAre("[Brevanta] Ads Instigator was destroyed or nulled"));
    EXPECT_EQ(Reports().back(), AdvertEvent("watch", "watched"));
}

TEST_F(Adverts, ThatFailToDisplayAreShownAgainOnlyWhenThatCanHelp) {
    struct Case {
        int code;
        const char* name;
        bool stillLoaded;
        bool retried;
    };
    Start();
    // A second try needs both an advert that is still loaded and an error that may pass. Code -1
    // fails the first condition; -23 and -5602 keep the advert but are not worth repeating. A code
    // without a name, such as -4205, is reported as its number.
    for (const Case& each :
         {Case{-4205, "-4205", true, true}, Case{-1, "Unspecified", false, false},
          Case{-23, "FullscreenAdAlreadyShowing", true, false}, Case{-5602, "ScreensNotKept", true, false}}) {
        SCOPED_TRACE(each.name);
        results.clear();
        // One error for one display: the first attempt fails, and a second, if it is made,
        // succeeds.
        conditions.displayErrors = {{static_cast<AdErrorCode>(each.code)}};
        conditions.keepsFailedAdvert = each.stillLoaded;
        // The request is still answered with OK, because the failure to display comes later,
        // through the callback.
        ASSERT_EQ(AdsManager::ShowRewarded(&asker, Note(), "chest"), OK);
        stage.Run(WholeAdvert);

        std::vector expected{AdvertEvent("available", "available"), AdvertEvent("started", "available"),
                             fmt::format(R"(analytics ad_display_error {{"network":"House","error_message":"NULL",)"
                                         R"("error_code":"{}","ad_load_failure_info":"NULL","placement":"chest"}})",
                                         each.name)};
        // The retry adds one more "available" line but no second "started", which makes five lines
        // instead of four.
        if (each.retried) expected.push_back(AdvertEvent("available", "waited"));
        expected.push_back(AdvertEvent("watch", each.retried ? "watched" : "canceled"));
        EXPECT_EQ(Reports(), expected);
        EXPECT_THAT(results, ElementsAre(each.retried));
    }
}

TEST_F(Adverts, MayBeAskedForFromTheCallbackOfTheLastOne) {
    Start();
    // The first advert fails for good, so its callback runs with the advert still loaded and the
    // second request can be met at once. That request must not be refused because the first is
    // only just ending.
    conditions.displayErrors = {{AdErrorCode::ScreensNotKept}};
    conditions.keepsFailedAdvert = true;
    AdsManager::ShowRewarded(
        &asker, [&](bool) { AdsManager::ShowRewarded(&asker, Note(), "again"); }, "chest");
    stage.Run(WholeAdvert);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(Reports(),
                IsSupersetOf({AdvertEvent("watch", "canceled"), AdvertEvent("watch", "watched", "rewarded", "again")}));
}

TEST_F(Adverts, ThatAreMissingStartAProbeAndAreSoughtAgainEveryThreeSeconds) {
    const Testing::LoopbackServer server;
    AdCustomSettings::Shared()->probeUrl = server.Url();
    conditions.failsToLoad = true;
    Start();
    stage.Run(6.1f);
    // Tries at about 0, 3 and 6 seconds.
    EXPECT_EQ(stage.log.Count("LoadRewardedAd failed"), 3);

    for (const auto& [status, connected] : {std::pair(502, false), std::pair(200, true)}) {
        EXPECT_EQ(AdsManager::ShowRewarded(&asker, Note(), "chest"), NOT_LOADED);
        server.Answer(status);
        // The answer comes over a real connection, so no fixed number of frames would do. Stepping
        // is needed as well, since the manager takes up the result in a frame.
        while (AdsManager::Instance().HasInternet() != connected) {
            std::this_thread::yield();
            stage.Step();
        }
    }
    EXPECT_EQ(stage.log.Count("[Brevanta] Some problem with connection."), 1);
    EXPECT_THAT(results, IsEmpty());

    conditions.failsToLoad = false;
    stage.Run(3.1f);
    EXPECT_TRUE(AdsManager::HasLoadedAd(EAdType::REWARDED));
}

TEST_F(Adverts, OfEitherKindStartTheInterstitialCooldown) {
    Start();
    ASSERT_EQ(AdsManager::ShowInter(&asker, Note(), "chest"), OK);
    stage.Step();
    stage.Tap("HouseAdvert/Close");
    stage.Step(3);
    // An interstitial has nothing to earn, so closing it early still counts as success.
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(Reports().back(), AdvertEvent("watch", "available", "interstitial"));
    EXPECT_EQ(AdsManager::ShowInter("chest"), ON_COOLDOWN);

    stage.Run(25.0f);
    AdsManager::ShowRewarded(&asker, Note(), "chest");
    stage.Run(WholeAdvert + 10.0f);
    // The rewarded advert ended about ten seconds ago and 20 are left, so it set the cooldown to
    // 30 anew. The interstitial came down some 40 seconds ago, and its own cooldown would be over
    // by now. The tolerance covers the spare frames in WholeAdvert.
    EXPECT_NEAR(AdsManager::CooldownLeft(), 20.0f, 0.3f);
    EXPECT_FALSE(AdsManager::HasLoadedAd(EAdType::INTER));
    stage.Run(20.0f);
    EXPECT_TRUE(AdsManager::HasLoadedAd(EAdType::INTER));
}

TEST_F(Adverts, FallBackOnAnInterstitialEvenWhenThoseAreOff) {
    const Testing::LoopbackServer server;
    AdCustomSettings::Shared()->probeUrl = server.Url();
    AdCustomSettings::Shared()->RewardedID = "";
    Start(R"({"AdsManager": {"components": {"AdsManager": {"bIntersOn": false}}}})");
    EXPECT_THAT(stage.log.Errors(), ElementsAre("[Brevanta] Rewarded ID in Settings is Empty!"));
    // The switch refuses a plain interstitial, yet the substitution below may still show one.
    EXPECT_EQ(AdsManager::ShowInter("chest"), ADS_FREE);
    EXPECT_FALSE(AdsManager::ShowRewardedWithSubstitution(nullptr, Note(), "chest"));

    EXPECT_TRUE(AdsManager::ShowRewardedWithSubstitution(&asker, Note(), "chest"));
    stage.Run(WholeAdvert);
    EXPECT_THAT(results, ElementsAre(true));
    // The "_i" after the placement tells a substitute from an advert that was asked for as an
    // interstitial.
    EXPECT_THAT(Reports(), Contains(AdvertEvent("watch", "available", "interstitial", "chest_i")));
    server.Answer(200);
}

TEST_F(Adverts, InABannerAreReportedAndMoveAndHide) {
    AdCustomSettings::Shared()->bUseBanners = true;
    conditions.revenue = 0.0;
    Start();
    EXPECT_EQ(stage.TryFind("HouseBanner"), nullptr);
    AdsManager::ToggleBanner(true, BannerPosition::TopCenter);
    stage.Step(2);
    EXPECT_GT(stage.Find<Engine::RectTransform>("HouseBanner/Strip").ScreenPoint().y, 900.0f);
    EXPECT_THAT(Reports(), IsSupersetOf({AdvertEvent("available", "available", "banner", "banner"),
                                         AdvertEvent("started", "available", "banner", "banner"),
                                         AdvertEvent("watch", "available", "banner", "banner")}));
    AdsManager::ToggleBanner(false);
    // No frame runs in between: hiding takes effect at once.
    EXPECT_EQ(stage.TryFind("HouseBanner"), nullptr);
}

TEST_F(Adverts, OfferTheConsentDialogOnlyInItsRegion) {
    const std::string settings = R"({"components": {"Canvas": {}}, "children": [{"name": "Consent",
        "components": {"RectTransform": {"size": 200}, "Button": {}, "UIConsentSettingsButton": {}}}]})";
    Start();
    stage.SpawnJson(settings);
    EXPECT_EQ(stage.TryFind("Consent"), nullptr);

    // The region changes after Start(), and the same settings are spawned again: the button asks
    // when it appears, not when the services start. The first copy stays hidden.
    conditions.regionRequiresConsent = true;
    stage.SpawnJson(settings);
    ASSERT_TRUE(stage.Tap("Consent"));
    ASSERT_TRUE(stage.Tap("HouseConsent/Accept"));
    EXPECT_TRUE(Engine::Preferences::Get(HouseConsentDialog::PreferenceKey, false));
    EXPECT_EQ(stage.TryFind("HouseConsent"), nullptr);
}

TEST_F(Adverts, NeedExactlyOneWrapperAndAKey) {
    EXPECT_EQ(AdsManager::ShowRewarded(&asker, Note(), "chest"), ERROR);
    AdCustomSettings::Shared()->mediationSdkKey.clear();
    // With no manager in the scene, Instance() logs an error and still yields one. The manager
    // spawned next must not take its place, which the comparison of addresses checks. The errors
    // below stand in the order in which these steps cause them.
    const AdsManager& first = AdsManager::Instance();
    stage.SpawnJson(R"({"components": {"AdsManager": {}}})");
    stage.Run(1.0f);
    EXPECT_EQ(&AdsManager::Instance(), &first);
    EXPECT_FALSE(AdsManager::Ready());
    EXPECT_THAT(stage.log.Errors(),
                ElementsAre("[Brevanta] Ads Manager doesn't exist!", "[Brevanta] AdsManager wasn't created yet!",
                            "[Brevanta] Cant init SDK with a null SDK key!",
                            "[Brevanta] Two AdsManagers at the same time!"));
    AdsManager::Destroy(false);
    EXPECT_FALSE(AdsManager::Exist());
}

} // namespace
} // namespace BrevantaAds
