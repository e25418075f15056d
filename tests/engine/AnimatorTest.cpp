/*
 * Drives an Animator, a ClipPlayer and a Rig on small models and checks bone positions and the
 * event messages that clips send. The fixture provides a puppet and its controller as content,
 * spawns them and hangs a Listener on the same object; a test then sets parameters, moves time on
 * and reads `Height` or `heard`. `Advance` moves the animator by a chosen time in one call, while
 * `stage.Step` and `stage.Run` go through whole frames, which the tests about being in view need.
 */
#include "engine/animation/Animator.h"
#include "engine/PuppetModel.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Rig.h"
#include "engine/content/Fields.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

struct Listener final : Component {
    void OnMessage(std::string_view name) override {
        // Stored as a string of its own, since the name is just a view, and before `react` runs,
        // so that an event that sets off a reaction is still counted.
        heard.emplace_back(name);
        if (react) react();
    }

    std::vector<std::string> heard;
    std::function<void()> react;
};

class Animators : public testing::Test {
protected:
    Animators() {
        ContentFiles::Provide("puppet.glb", Testing::PuppetModel());
        // A state without a clip field plays the clip of its own name, as Idle and Run do, while
        // Hold names Run. No transition leads to Walk, so a test has to play it directly, and
        // Upper stays without weight until a test gives it some.
        ContentFiles::Provide("moves.json", R"({"model": "puppet",
            "parameters": {"Pace": 0, "Tempo": 1, "Kind": 0, "Attack": "trigger", "Hurt": "trigger", "Run": false},
            "layers": [
              {"states": [{"name": "Idle", "transitions": [{"to": "Swing", "when": ["Attack", "Kind == 0"], "fade": 0.2}]},
                          {"name": "Swing", "transitions": [{"to": "Idle", "exitTime": 0.4, "fade": 0.2}]},
                          {"name": "Run", "speedParameter": "Tempo", "transitions": [{"to": "Idle", "when": ["!Run"]}]},
                          {"name": "Walk", "blend": {"x": "Pace", "clips": [{"clip": "Idle"}, {"clip": "Run", "x": 2}]}}],
               "anyState": [{"to": "Run", "when": ["Run"], "fade": 0.4}]},
              {"name": "Upper", "weight": 0, "mask": ["Body"], "states": [{"name": "Hold", "clip": "Run"}]},
              {"additive": true, "states": [{"name": "Calm", "clip": ""}, {"name": "Flinch"}],
               "anyState": [{"to": "Flinch", "when": ["Hurt"], "fade": 0}]}]})");
        puppet = &stage.SpawnJson(R"({"model": "puppet", "components": {"Animator": {"controller": "moves"}}})");
        animator = puppet->GetComponent<Animator>();
        listener = &puppet->AddComponent<Listener>();
    }

    // The node must exist below the puppet. The expected numbers rest on Leg's height in the
    // clips: 1 in Idle, 3 in Run, 4 at the end of Swing, and in Flinch 2 at first, rising by 2 a
    // second.
    float Height(std::string_view node) { return puppet->GetTransform().Find(node)->LocalPosition().y; }

    Testing::Stage stage;
    SceneObject* puppet;
    Animator* animator;
    Listener* listener;
};

TEST_F(Animators, SendEachEventOnceWhateverTheFrameLength) {
    // The swing is left at 0.4 and has faded by 0.6: "Hit" falls in the fade and "End" after it.
    for (const float frame : {0.01f, 0.25f, 0.5f, 3.0f}) {
        listener->heard.clear();
        animator->SetTrigger("Attack");
        // A frame of 3 seconds carries the animator through the swing, its exit, the fade and the
        // return to Idle in one call, yet the events must come in the same order and number as
        // with short frames.
        for (float time = 0.0f; time < 9.0f; time += frame) animator->Advance(frame);
        EXPECT_THAT(listener->heard, ElementsAre("Start", "Hit", "End")) << frame;
        EXPECT_TRUE(animator->IsInState("Idle"));
    }
}

TEST_F(Animators, SendTheEventsOfEveryLapAtTheParametersSpeed) {
    animator->SetBool("Run", true);
    animator->SetFloat("Tempo", 2.0f);
    // At tempo 2 this plays 2.5 seconds of the clip, which hold three events. The next 0.4 seconds
    // take it to 3.3, with no further event on the way.
    animator->Advance(1.25f);
    EXPECT_EQ(listener->heard.size(), 3U);
    animator->Advance(0.4f); // The switch is still on, and must not start the state anew.
    EXPECT_EQ(listener->heard.size(), 3U);
}

TEST_F(Animators, KeepATriggerUntilATransitionTakesIt) {
    animator->SetInteger("Kind", 1);
    animator->SetTrigger("Attack");
    // The transition needs both conditions, so with Kind at 1 it leaves the trigger set through
    // these frames. Taking the transition is what clears it.
    stage.Step(5);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetInteger("Kind", 0);
    stage.Step();
    EXPECT_TRUE(animator->IsInState("Swing"));
    EXPECT_FALSE(animator->GetBool("Attack"));
}

TEST_F(Animators, FadeBlendMaskAndAdd) {
    puppet->GetTransform().Find("Socket")->SetLocalPosition(Up * 7.0f);
    animator->SetBool("Run", true);
    animator->Advance(0.1f);
    animator->Advance(0.2f);
    // Of the fade's 0.4 seconds 0.3 have passed: 1 + (3 - 1) * 0.75 = 2.5.
    EXPECT_NEAR(Height("Leg"), 2.5f, 1e-4f);

    // This has to switch Run off as well, or the any-state transition would pull the animator out
    // of Walk.
    animator->Rebind();
    animator->Play("Walk");
    animator->SetFloat("Pace", 0.5f);
    animator->SetLayerWeight(animator->LayerIndex("Upper"), 0.5f);
    animator->SetTrigger("Hurt");
    animator->Advance(0.25f);
    // Pace 0.5 is a quarter of the way from Idle at 0 to Run at 2: 1 + 2 * 0.25 = 1.5. The
    // additive layer adds what Flinch has risen since its start, 2 * 0.25 = 0.5.
    EXPECT_NEAR(Height("Leg"), 1.5f + 0.5f, 1e-4f);
    // The mask of Upper lets it move Arm but not Leg, and half its weight draws Arm from 1.5
    // halfway to 3.
    EXPECT_NEAR(Height("Arm"), 2.25f + 0.5f, 1e-4f);
    EXPECT_EQ(Height("Socket"), 7.0f) << "no clip moves it";
}

TEST_F(Animators, SwapClipsWithoutLosingTheirPlace) {
    ContentFiles::Provide("angry.json", R"({"base": "moves", "clips": {"Run": "Flinch"}})");
    animator->SetBool("Run", true);
    animator->Advance(0.5f);
    animator->SetController(LoadAsset<AnimatorController>("angry"));
    animator->Advance(0.25f);
    // The state keeps its 0.5 seconds through the swap, so Flinch stands at 0.75: 2 + 2 * 0.75 =
    // 3.5. A restart would give 2.5.
    EXPECT_NEAR(Height("Leg"), 3.5f, 1e-4f);

    // Laid over the override already in use, so the base's clip for Run is Flinch here. Advancing
    // by zero poses the bones without moving time.
    const auto own = std::make_shared<AnimatorOverrideController>(animator->Controller());
    own->OverrideClip("Run", LoadAsset<AnimationClip>("puppet#Idle"));
    animator->SetController(own);
    animator->Advance(0.0f);
    EXPECT_EQ(Height("Leg"), 1.0f);
    EXPECT_EQ(LoadAsset<AnimatorController>("angry")->clips[2]->name, "Flinch") << "others share the base";
    own->OverrideClip("Run", nullptr);
    animator->SetController(own);
    animator->Advance(0.0f);
    EXPECT_NEAR(Height("Leg"), 3.5f, 1e-4f) << "the base's clip, where it was";
    EXPECT_EQ(animator->ClipLength("Swing"), 1.0f);
    EXPECT_EQ(animator->ClipLength("Dance"), std::nullopt);
}

TEST_F(Animators, OutOfViewSendEventsButLeaveTheBones) {
    Transform& camera = stage.SpawnJson(R"({"position": [100, 0, -20], "components": {"Camera": {}}})").GetTransform();
    animator->SetTrigger("Attack");
    stage.Run(2.0f);
    EXPECT_THAT(listener->heard, ElementsAre("Start", "Hit", "End"));
    EXPECT_EQ(Height("Leg"), 0.0f);
    camera.SetPosition({0, 0, -20});
    stage.Step();
    EXPECT_EQ(Height("Leg"), 1.0f);
}

TEST_F(Animators, OutOfViewKeepTimeAndLeaveOnTimeWhileTheyRest) {
    Transform& camera = stage.SpawnJson(R"({"position": [100, 0, -20], "components": {"Camera": {}}})").GetTransform();
    const auto spawn = [&](const std::string& layer) -> SceneObject& {
        return stage.SpawnJson(R"({"model": "puppet", "components": {"Animator": {"controller": {"model": "puppet",
            "parameters": {"Tempo": 0.25}, "layers": [)" +
                               layer + "]}}}}");
    };
    SceneObject& riser = spawn(R"({"states": [{"name": "Rise", "clip": "Flinch", "speedParameter": "Tempo"}]})");
    Animator& waiter =
        *spawn(R"({"states": [{"name": "Wait", "clip": "Idle", "transitions": [{"to": "Go", "exitTime": 2}]},
                                              {"name": "Go", "clip": "Run"}]})")
             .GetComponent<Animator>();
    stage.Run(1.0f);
    riser.GetComponent<Animator>()->SetFloat("Tempo", 0.5f);
    stage.Run(0.5f);
    camera.SetPosition({0, 0, -20});
    stage.Step();
    // A new tempo must count from the moment it is set: 1 second at 0.25, half a second at 0.5,
    // then one frame at 0.5.
    EXPECT_NEAR(riser.GetTransform().Find("Leg")->LocalPosition().y, 2.0f + 2.0f * (0.25f + 0.25f + 0.5f / 60), 1e-4f);
    camera.SetPosition({100, 0, -20});
    EXPECT_TRUE(waiter.IsInState("Wait"));
    stage.Run(0.5f);
    EXPECT_TRUE(waiter.IsInState("Go")) << "two laps of its second-long clip are done";
}

TEST_F(Animators, OutOfViewKeepTimeToTheBitAndComeBackWhenMovedIntoView) {
    stage.SpawnJson(R"({"position": [0, 0, -20], "components": {"Camera": {}}})");
    ContentFiles::Provide("lap.json", R"({"model": "puppet", "parameters": {"Tempo": 0.2},
        "layers": [{"states": [{"name": "Go", "clip": "Flinch", "speedParameter": "Tempo"}]}]})");
    const auto spawn = [&](const std::string& at, bool always) -> SceneObject& {
        return stage.SpawnJson(R"({"model": "puppet", "position": )" + at +
                               R"(, "components": {"Animator": {"controller": "lap", "alwaysAnimate": )" +
                               (always ? "true" : "false") + "}}}");
    };
    SceneObject& watched = spawn("[0, 0, 0]", true);
    SceneObject& away = spawn("[100, 0, 0]", false);
    stage.Run(1.3f);
    away.GetComponent<Animator>()->SetFloat("Tempo", 0.3f); // Parked, it takes the new pace from here.
    watched.GetComponent<Animator>()->SetFloat("Tempo", 0.3f);
    stage.Run(2.05f);
    away.GetTransform().SetPosition(Zero);
    stage.Step();
    for (const char* node : {"Leg", "Body"}) {
        // Compared exactly, as a clock that took the hidden time in one multiplication could round
        // differently from one that adds up frames.
        EXPECT_EQ(away.GetTransform().Find(node)->LocalPosition(), watched.GetTransform().Find(node)->LocalPosition())
            << node;
    }
    EXPECT_NE(away.GetTransform().Find("Leg")->LocalPosition(), Vec3(0.0f)) << "it was posed";
}

TEST_F(Animators, FallSilentAndStartOverWhenAListenerDeactivatesThem) {
    listener->react = [&] { puppet->SetActive(false); };
    animator->SetTrigger("Attack");
    // One call covers the whole swing, but the first event switches the puppet off, so Hit and End
    // must not follow, neither now nor after it is active again.
    animator->Advance(2.0f);
    puppet->SetActive(true);
    stage.Run(1.0f);
    EXPECT_THAT(listener->heard, ElementsAre("Start"));
}

TEST_F(Animators, MistakesInAControllerStopTheStart) {
    for (const auto& [state, complaint] : std::map<std::string, std::string>{
             {R"("transitions": [{"to": "Nowhere", "exitTime": 1}])", "a state of this layer"},
             {R"("transitions": [{"to": "Idle", "when": ["Typo > 1"]}])", "a parameter of this controller"},
             {R"("clip": "Dance")", "no clip \"Dance\""},
         }) {
        const std::string json = R"({"model": "puppet", "layers": [{"states": [{"name": "Idle", )" + state + "}]}]}";
        EXPECT_THAT([&] { stage.SpawnJson(R"({"components": {"Animator": {"controller": )" + json + "}}}"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
    }
}

TEST_F(Animators, AClipPlayerStopsOnItsLastPose) {
    // The animator would write the same bones, so it has to rest while the player runs.
    animator->SetEnabled(false);
    auto& player = puppet->AddComponent<ClipPlayer>();
    player.Play(LoadAsset<AnimationClip>("puppet#Swing"));
    stage.Run(0.9f);
    EXPECT_TRUE(player.IsPlaying());
    stage.Run(0.2f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Height("Leg"), 4.0f);
    EXPECT_THAT(listener->heard, ElementsAre("Start", "Hit", "End"));
}

TEST(Rigs, ReachTheirTargetByTheirWeight) {
    Testing::Stage stage;
    // Two bones of length 1 at scale 2 reach 4 units. Grip lies 2 * sqrt(0.25 + 0.25 + 1), about
    // 2.45, from the shoulder, so the hand can get there.
    SceneObject& figure = stage.SpawnJson(R"({"rotation": [0, 90, 0], "scale": 2,
        "components": {"Rig": {}, "TwoBoneConstraint": {"tip": "Hand", "target": "Grip"}},
        "children": [{"name": "Grip", "position": [0.5, 0.5, 1]}, {"name": "Shoulder", "children": [
            {"position": [1, 0, 0], "children": [{"name": "Hand", "position": [1, 0, 0]}]}]}]})");
    const Transform& hand = stage.Find("Hand").GetTransform();
    Transform& grip = stage.Find("Grip").GetTransform();
    const Vec3 rest = hand.Position();
    stage.Step();
    EXPECT_LT(Distance(hand.Position(), grip.Position()), 1e-3f);

    grip.SetPosition({0, 50, 0});
    stage.Step();
    EXPECT_LT(Distance(hand.Position(), {0, 4, 0}), 1e-2f) << "out of reach, it points";

    figure.GetComponent<Rig>()->SetWeight(0.5f);
    // The resting arm is level and the target straight up, so half of the 90 degrees is 45. It
    // must stay there for thirty frames; a rig that started from its last result would creep on
    // towards the target.
    stage.Step(30);
    EXPECT_NEAR(Angle(hand.Position(), rest), 45.0f, 0.5f);
    figure.GetComponent<Rig>()->SetWeight(0.0f);
    stage.Step();
    EXPECT_LT(Distance(hand.Position(), rest), 1e-3f);
}

} // namespace
} // namespace Engine
