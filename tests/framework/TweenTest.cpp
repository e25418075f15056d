/*
 * Checks the easing curves as plain functions, then runs tweens on a stage that moves on one fixed
 * frame at a time. The frame counts take a second as sixty frames: a move of 60 units in 1 s gains
 * one unit per step. A started tween sits in an update or late list; Kill only queues it, the next
 * step takes it out and leaves a hole, and the step after that closes the hole. Tests that look at
 * list indices or at a freed case's address depend on that order.
 */
#include "FrameworkFixture.h"

#include "engine/core/Names.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "framework/tween/CanvasTweens.h"
#include "framework/tween/TransformTweens.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCaseCollection.h"

#include <fmt/core.h>

namespace Orvelle {
namespace {

using Engine::Vec3;
using testing::ElementsAre;
using Tweens = FrameworkFixture;

// The loop casts every number from 0 up to BounceInOut, so that must stay the last enumerator and
// the values must have no gaps, or a curve goes untested.
TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (int number = 0; number <= static_cast<int>(Ease::Type::BounceInOut); ++number) {
        const auto type = static_cast<Ease::Type>(number);
        SCOPED_TRACE(Engine::NameOf(type));
        EXPECT_NEAR(Ease::Interpolate(0.0f, type), 0.0f, 1e-5f);
        EXPECT_NEAR(Ease::Interpolate(1.0f, type), 1.0f, 1e-5f);
        for (float p = 0.001f; p < 1.0f; p += 0.001f) {
            // A change of 0.05 per 0.001 of progress lets steep curves through but catches
            // branches of a piecewise curve that do not meet.
            ASSERT_NEAR(Ease::Interpolate(p, type), Ease::Interpolate(p - 0.001f, type), 0.05f) << p;
        }
    }
}

// Each value tells its curve from its neighbours, so two swapped table entries fail here although
// both would pass the test for smoothness.
TEST(Easing, TheTableIsInTheOrderOfTheNames) {
    using enum Ease::Type;
    // Worked values: CubicOut is 1 - 0.5³ = 0.875 and ExpoIn is 2^(10 · (0.5 - 1)) = 0.03125.
    // QuadOutIn at 0.25 is 2 · 0.25² = 0.125, so it starts slowly. BackIn is p³ - p · sin(πp),
    // about -0.379 at 0.53, and BackOut mirrors it at 0.47. BounceOut touches 1 at 8/11, where two
    // of its arcs meet.
    const std::vector<std::tuple<Ease::Type, float, float>> cases = {
        {QuadOutIn, 0.25f, 0.125f}, {CubicOut, 0.5f, 0.875f}, {QuartIn, 0.5f, 0.0625f},    {QuintOut, 0.5f, 0.96875f},
        {SineOut, 0.5f, 0.7071f},   {CircOut, 0.5f, 0.866f},  {ExpoIn, 0.5f, 0.03125f},    {ElasticOut, 0.1f, 1.227f},
        {BackIn, 0.53f, -0.379f},   {BackOut, 0.47f, 1.379f}, {BounceOut, 8 / 11.0f, 1.0f}};
    for (const auto& [type, p, value] : cases)
        EXPECT_NEAR(Ease::Interpolate(p, type), value, 1e-3f) << Engine::NameOf(type);
}

TEST_F(Tweens, ACustomCurveIsFoundByNameAndSpreadOverTheTween) {
    EXPECT_GT(Ease::GetCustomEasingFunction("BackOutLight").Interpolate(0.62f), 1.0f);
    EXPECT_THROW(Ease::GetCustomEasingFunction("Unknown"), std::out_of_range);
    // Progress is stretched over the curve's own length, while its values stay as they are: 0.25
    // of 10 is time 2.5, where the line up to 4 has reached 1.
    EXPECT_FLOAT_EQ(AnimationCurveEasingFunction(Engine::Curve({{0, 0}, {10, 4}})).Interpolate(0.25f), 1.0f);
    EXPECT_THROW(AnimationCurveEasingFunction{Engine::Curve()}, std::invalid_argument);
}

TEST_F(Tweens, ADelayedMoveStartsFromWhereTheObjectWasWhenItWasBuilt) {
    Engine::Transform& thing = NewTransform();
    // The pair is duration and delay. At sixty frames a second the delay of 0.49 s runs out within
    // the 30th frame (0.5 s), so the first movement shows in the 31st.
    const TweenHandle move = DOMove(thing, {60, 0, 0}, {1.0f, 0.49f});
    thing.SetPosition({0, 5, 0});
    stage.Step(30);
    EXPECT_EQ(thing.Position(), Vec3(0, 5, 0));
    stage.Step();
    // The height of 5 set during the delay is gone: the start was taken at the call to DOMove, and
    // one frame covers 1/60 of the way from there.
    EXPECT_LT(Engine::Distance(thing.Position(), {1, 0, 0}), 1e-4f);
    stage.Step(60);
    EXPECT_EQ(thing.Position(), Vec3(60, 0, 0));
    EXPECT_FALSE(KillActive(move));
}

// Covers the growth of the list, kills before the run and a kill from inside a callback, all on
// cases that fall due in the same frame.
TEST_F(Tweens, KilledCasesLeaveAndTheRestKeepTheirOrder) {
    std::vector<int> order;
    std::vector<TweenHandle> calls;
    calls.reserve(301);
    for (int number = 0; number < 301; ++number) {
        calls.push_back(Tween::DelayedCall(0.1f, [&, number] { order.push_back(number); }));
    }
    // The growth must be logged once for the whole batch, not once for each call that is added.
    EXPECT_EQ(stage.log.Count("(update) was adjusted. Current size - 350."), 1);
    for (int number = 0; number < 301; ++number) {
        if (number % 100 != 0) calls[number]->Kill();
    }
    // Runs in the middle of the pass, after call 0 has pushed its number. Call 200 is due in this
    // same frame but must no longer fire. An offset of 0 still runs in this frame, after the cases
    // already listed, hence -1 behind 300; the default offset waits for the next step. An empty
    // callback must do no harm.
    calls[0]->OnComplete([&] {
        calls[200]->Kill();
        Tween::NextFrame([&] { order.push_back(-1); }, 0);
        Tween::NextFrame([&] { order.push_back(-2); });
        Tween::NextFrame(nullptr);
    });
    ASSERT_TRUE(stage.RunUntil([&] { return !order.empty(); }, 1.0f));
    EXPECT_THAT(order, ElementsAre(0, 100, 300, -1));
    stage.Step();
    EXPECT_EQ(order.back(), -2);
}

TEST_F(Tweens, TheFirstLateCaseGrowsItsListAndAKillBeforeTheStartTouchesNoList) {
    bool late = false;
    Tween::NextFrame([&] { late = true; }, 1, false, TweenType::LateTick);
    EXPECT_EQ(stage.log.Count("[Tween]: The amount of the tweens (late) was adjusted. Current size - 50. "
                              "Change the default amount to prevent performance leak!"),
              1);
    const TweenHandle waiting = Tween::DelayedCall(5.0f, nullptr);
    const int running = Tween::updateTweensCount();
    // This case was never started and has no place in a list, so killing it must neither lower the
    // count nor knock out a case that is running.
    std::make_shared<TweenCase>()->Kill();
    stage.Step();
    EXPECT_TRUE(late);
    EXPECT_TRUE(waiting->IsActive());
    EXPECT_EQ(Tween::updateTweensCount(), running);
}

TEST_F(Tweens, AStepLeavesHolesThatTheNextOneCloses) {
    stage.Step();
    // Taken from the count instead of assumed to be 0, so cases that already run do not upset the
    // indices below.
    const int first = Tween::updateTweensCount();
    const std::vector<TweenHandle> calls{Tween::DelayedCall(5.0f, nullptr), Tween::DelayedCall(5.0f, nullptr),
                                         Tween::DelayedCall(5.0f, nullptr)};
    const int last = first + 2;
    EXPECT_EQ(Tween::updateMaxActiveLookupID(), last);

    struct Kill {
        int index;   ///< Of the three.
        int hole;    ///< The lowest hole after the step, as an offset from the first.
        int highest; ///< The highest entry in use once the hole is closed, as an offset from the first.
    };
    // After the first round the third call has moved down into the hole at offset 1. Killing it
    // therefore opens a hole at 1 again, not at 2, and leaves offset 0 as the highest.
    for (const auto& [index, hole, highest] : {Kill{1, 1, 1}, Kill{2, 1, 0}}) {
        SCOPED_TRACE(index);
        calls[static_cast<std::size_t>(index)]->Kill();
        EXPECT_THAT(Tween::updateKillingTweens(), ElementsAre(calls[static_cast<std::size_t>(index)].get()));
        stage.Step();
        EXPECT_TRUE(Tween::updateKillingTweens().empty());
        EXPECT_TRUE(Tween::updateRequiresActiveReorganization());
        EXPECT_EQ(Tween::updateReorganizeFromID(), first + hole);
        stage.Step();
        EXPECT_FALSE(Tween::updateRequiresActiveReorganization());
        EXPECT_EQ(Tween::updateReorganizeFromID(), -1) << "no stale hole is left to empty a used entry";
        EXPECT_EQ(Tween::updateMaxActiveLookupID(), first + highest);
        EXPECT_EQ(Tween::updateTweensCount(), first + highest + 1);
    }
    EXPECT_EQ(Tween::UpdateTweens()[static_cast<std::size_t>(first)], calls[0]);
    EXPECT_EQ(Tween::hasActiveUpdateTweens(), Tween::updateTweensCount() > 0);
}

TEST_F(Tweens, AHandleOutlivesItsCaseAndAFreedCaseMakesRoomForTheNext) {
    Engine::Transform& thing = NewTransform();
    const TweenHandle kept = DOMoveX(thing, 1.0f, 0.0f);
    TweenHandle dropped = DOMoveX(thing, 1.0f, 0.0f);
    stage.Step();
    // Kept for its address alone and never dereferenced, since the case is gone once the last
    // handle is reset. The step has to come first: until the tween ends, the list holds a handle
    // too.
    const TweenCase* freed = dropped.get();
    dropped.reset();
    const TweenHandle next = DOMoveX(thing, 2.0f, 1.0f);
    EXPECT_EQ(next.get(), freed);
    EXPECT_NE(next.get(), kept.get());
    EXPECT_TRUE(kept->IsCompleted());
    EXPECT_FALSE(KillActive(kept));
    EXPECT_TRUE(next->IsActive());
}

// At time scale 0 the scaled move stays at its start, while the unscaled one needs 6 of the 10
// frames. A case whose target is destroyed must end even so, and without its completion callback,
// which would fail the test.
TEST_F(Tweens, WhileTimeStandsOnlyUnscaledCasesRunButLostTargetsAreStillNoticed) {
    Engine::Transform& scaled = NewTransform();
    Engine::Transform& unscaled = NewTransform();
    Engine::Transform& lost = NewTransform();
    DOMoveX(scaled, 1.0f, 0.1f);
    DOMoveX(unscaled, 1.0f, {0.1f, 0.0f, true});
    const TweenHandle orphan = DOMoveX(lost, 1.0f, 0.1f)->OnComplete([] { FAIL(); });
    const TweenHandle follower = DOBezierFollow(scaled, lost, 1.0f, 0.0f, 1.0f);
    lost.Object().Destroy();
    Engine::Time::SetScale(0.0f);
    stage.Step(10);
    EXPECT_EQ(scaled.Position().x, 0.0f);
    EXPECT_EQ(unscaled.Position().x, 1.0f);
    EXPECT_FALSE(orphan->IsActive());
    EXPECT_FALSE(follower->IsActive());
}

TEST_F(Tweens, EmptyWorkCompletesCleanly) {
    const auto instant = std::make_shared<TweenCase>();
    // A case with no duration set must land on its end state even for a step of zero, rather than
    // divide by zero.
    instant->NextState(0.0f);
    EXPECT_EQ(instant->State(), 1.0f);

    Engine::Transform& thing = NewTransform();
    int completed = 0;
    DoPath(thing, {}, 5.0f)->OnComplete([&] { ++completed; });
    // Without a delay there is no case to hand back, so a caller cannot chain onto the result; the
    // callback still has to run.
    EXPECT_EQ(Tween::DelayedCall(0.0f, [&] { ++completed; }), nullptr);
    stage.Step();
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(thing.Position(), Engine::Zero);
}

TEST_F(Tweens, MotionsPassTheirMidpointsAndACollectionWaitsForThemAll) {
    Engine::Transform& walker = NewTransform();
    Engine::Transform& pulser = NewTransform();
    bool allDone = false;
    Tween::BeginTweenCaseCollection()->OnComplete([&] { allDone = true; });
    // The path is 1 + 3 = 4 units long and is walked at an even pace, so the corner is reached
    // after a quarter of 0.4 s, which is 6 frames. The push also peaks at frame 6 and is back
    // after 18, well before the walk ends at 24.
    DoPath(walker, {{1, 0, 0}, {1, 0, 3}}, 0.4f);
    DOPushScale(pulser, 1.2f, 1.0f, 0.1f, 0.2f);
    Tween::EndTweenCaseCollection();
    stage.Step(6);
    EXPECT_LT(Engine::Distance(walker.Position(), {1, 0, 0}), 1e-4f);
    EXPECT_NEAR(pulser.LocalScale().x, 1.2f, 1e-4f);
    stage.Step(14);
    EXPECT_EQ(pulser.LocalScale(), Engine::One);
    EXPECT_FALSE(allDone);
    stage.Step(5);
    EXPECT_EQ(walker.Position(), Vec3(1, 0, 3));
    EXPECT_TRUE(allDone);
}

TEST_F(Tweens, AGroundMoveLeavesTheHeightToOthersAndAPulseEndsSmall) {
    Engine::Transform& walker = NewTransform();
    Engine::Transform& pulser = NewTransform();
    DOMoveXZ(walker, 2.0f, 4.0f, 0.5f);
    DOPingPongScale(pulser, 1.0f, 2.0f, 0.5f, Ease::Type::Linear, Ease::Type::Linear);
    // Half of 0.5 s: the walk is midway and the pulse is at its peak, about to turn back.
    stage.Step(15);
    EXPECT_LT(Engine::Distance(walker.Position(), {1, 0, 2}), 1e-4f);
    EXPECT_NEAR(pulser.LocalScale().x, 2.0f, 1e-3f);
    // The height changes while the move is running. A tween that wrote all three axes would pull
    // it back to 0 in the next frame.
    walker.SetPosition({walker.Position().x, 3.0f, walker.Position().z});
    stage.Step(16);
    EXPECT_EQ(walker.Position(), Vec3(2, 3, 4));
    EXPECT_EQ(pulser.LocalScale(), Engine::One);
}

TEST_F(Tweens, RampsSizesAndFollowersTakeTheirWorkedSteps) {
    constexpr float FourFrames = 4.0f / Engine::SilentPlatform::FrameRate;
    std::vector<float> ramp;
    std::vector<float> sizes;
    std::vector<float> followed;
    std::vector<bool> following;
    Tween::DoFloat(0.0f, 10.0f, FourFrames, [&](float value) { ramp.push_back(value); });
    auto& label = Engine::SceneObject::Create("Label").AddComponent<Engine::Text>();
    label.SetFontSize(10.0f);
    DOFontSize(label, 13, FourFrames);
    Engine::Transform& follower = NewTransform();
    Engine::Transform& leader = NewTransform();
    leader.SetPosition({1, 0, 0});
    // At 30 units a second the follower gains 0.5 per frame, arrives in the second frame and ends
    // there.
    const TweenHandle follow = DoFollow(follower, leader, 30.0f, 0.0f, 0.0f);
    for (int frame = 0; frame < 4; ++frame) {
        stage.Step();
        sizes.push_back(label.FontSize());
        followed.push_back(follower.Position().x);
        following.push_back(follow->IsActive());
    }
    // Five values from four frames: the end value is reported by the last update and once more on
    // completion.
    EXPECT_THAT(ramp, ElementsAre(2.5f, 5.0f, 7.5f, 10.0f, 10.0f));
    // The steps are 10.75, 11.5, 12.25 and 13, cut down to whole sizes. Rounding would give 11 in
    // the first frame already.
    EXPECT_THAT(sizes, ElementsAre(10.0f, 11.0f, 12.0f, 13.0f));
    EXPECT_THAT(followed, ElementsAre(0.5f, 1.0f, 1.0f, 1.0f));
    EXPECT_THAT(following, ElementsAre(true, false, false, false));
}

TEST_F(Tweens, ASceneTweenLoopsAsAuthored) {
    // Four loops of 0.1 s from scale 1 to 2. Repeat starts over and ends at 2, Yoyo goes there and
    // back twice and ends at 1, Increment adds 1 each time and ends at 5.
    for (const auto& [loopType, endScale] : {std::pair{"Repeat", 2.0f}, {"Yoyo", 1.0f}, {"Increment", 5.0f}}) {
        const Engine::SceneObject& thing = stage.SpawnJson(fmt::format(
            R"({{"components": {{"ScaleTweenComponent":
                {{"duration": 0.1, "type": "To", "target": 2, "loopAmount": 4, "loopType": "{}"}}}}}})",
            loopType));
        stage.Run(1.0f);
        EXPECT_EQ(thing.GetTransform().LocalScale().x, endScale) << loopType;
    }
}

} // namespace
} // namespace Orvelle
