/*
 * Checks when component callbacks, references, events, routines, timers and transforms take effect
 * while a runtime is stepped one fixed frame at a time. Witness components append what happens to
 * them to a story owned by the fixture, and tests compare it with the expected one. Destroy works
 * at the end of a frame, so tests step once before they look at its outcome. Routine and event
 * tests clear the story first, because making a witness can already write into it.
 */
#include "engine/Runtime.h"
#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Timer.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using Story = std::vector<std::string>;

class Witness final : public Component {
public:
    void Hear() { story->push_back(Object().Name()); }

    // Waits twice, for a nested routine of half a second and then for one frame, with midway
    // called in between so that a test can end the routine from inside.
    Routine Count(std::function<void()> midway) {
        story->push_back("first");
        co_await Inner();
        midway();
        story->push_back("second");
        co_await NextFrame();
        story->push_back("third");
    }

    /// Waits for a routine of its own that lasts that many frames.
    Routine Follow(int frames) {
        // The handle is kept in a member so that a test can stop the inner routine while this one
        // waits for it.
        lead = StartRoutine(Lead(frames));
        co_await lead;
        Tell("followed");
    }

    Story* story = nullptr;
    RoutineHandle lead;

private:
    static Routine Inner() { co_await Seconds(0.5f); }

    Routine Lead(int frames) {
        while (frames-- > 0) co_await NextFrame();
        Tell("led");
    }

    void Tell(const std::string& what) { story->push_back(what + " in " + std::to_string(Time::FrameCount())); }

    void OnCreate() override { story->push_back("create"); }
    void OnEnable() override { story->push_back("enable"); }
    void OnStart() override { story->push_back("start"); }
    void OnDisable() override { story->push_back("disable"); }
    void OnDestroy() override { story->push_back("destroy"); }
};

class Lifetime : public testing::Test {
protected:
    Witness& Make(const std::string& name, Transform* parent = nullptr) {
        auto witness = std::make_unique<Witness>();
        // Set before the component is added, since its callbacks write to the story through this
        // pointer.
        witness->story = &story;
        return static_cast<Witness&>(SceneObject::Create(name, parent).AddComponent(std::move(witness)));
    }

    void Run(int frames) {
        while (frames-- > 0) runtime.Step(Time::FixedDelta);
    }

    // Declared before the runtime and so destroyed after it, which keeps it there for any callback
    // made while the runtime goes down.
    Story story;
    Runtime runtime{{}};
};

TEST_F(Lifetime, CallbacksFollowTheParentsActivity) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    Make("child", &parent.GetTransform());
    EXPECT_THAT(story, testing::IsEmpty());
    parent.SetActive(true);
    Run(2);
    parent.Destroy();
    Run(1);
    EXPECT_THAT(story, ElementsAre("create", "enable", "start", "disable", "destroy"));
}

TEST_F(Lifetime, AReferenceHoldsToTheEndOfTheFrameAndNeverComesBack) {
    const Ref<Witness> witness = &Make("old");
    witness->Object().Destroy();
    EXPECT_TRUE(witness);
    Run(1);
    // Even if the new witness reuses the old one's storage, the old reference must not come to
    // mean it.
    Make("takes the freed slots");
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->Hear(), std::logic_error);
}

TEST_F(Lifetime, ListenersMayDestroyRemoveAndAddDuringARaise) {
    Witness& popup = Make("popup");
    Witness& removed = Make("removed");
    Witness& late = Make("late");
    Event<> event;
    // The second popup listener is still heard in this raise, because its owner lives to the end
    // of the frame. The removed one is skipped at once, and the added one waits for the next
    // raise.
    event.Add(&popup, [&] {
        popup.Object().Destroy();
        event.Remove(&removed, &Witness::Hear);
        event.Add(&late, &Witness::Hear);
    });
    event.Add(&removed, &Witness::Hear);
    event.Add(&popup, &Witness::Hear);
    story.clear();
    event.Raise();
    EXPECT_THAT(story, ElementsAre("popup"));

    Run(1);
    story.clear();
    event.Raise();
    EXPECT_THAT(story, ElementsAre("late"));
}

TEST_F(Lifetime, ARoutineThatEndsItselfRunsOnToItsNextWait) {
    const std::vector<std::function<void(Witness&)>> endings = {
        [](Witness& witness) { witness.StopAllRoutines(); },
        [](Witness& witness) { witness.Object().SetActive(false); },
        [](Witness& witness) { witness.Object().DestroyNow(); },
    };
    for (const auto& end : endings) {
        Witness& witness = Make("counter");
        Run(1);
        story.clear();
        const RoutineHandle routine = witness.StartRoutine(witness.Count([&] { end(witness); }));
        // 29 frames stay just under the half second of the inner wait, and 5 more take it past.
        Run(29);
        EXPECT_THAT(story, ElementsAre("first"));
        Run(5);
        // Just the last entry is compared, since some endings put a disable or destroy before it.
        EXPECT_EQ(story.back(), "second");
        EXPECT_FALSE(routine);
    }
}

TEST_F(Lifetime, ARoutineThatWaitsForAnotherGoesOnInTheFrameThatTheOtherEnds) {
    Witness& witness = Make("follower");
    Run(1);
    story.clear();
    const auto frame = [](int ahead) { return " in " + std::to_string(Time::FrameCount() + ahead); };
    // With 0 the inner routine ends before anyone waits for it; with 3 it has to wake the one
    // waiting. Both entries must carry the same frame number.
    for (const int frames : {0, 3}) {
        const std::string end = frame(frames);
        witness.StartRoutine(witness.Follow(frames));
        Run(4);
        EXPECT_THAT(story, ElementsAre("led" + end, "followed" + end)) << frames;
        story.clear();
    }

    const RoutineHandle lost = witness.StartRoutine(witness.Follow(3));
    witness.lead.Stop();
    Run(4);
    EXPECT_TRUE(lost) << "it waits for a routine that was stopped until it is stopped too";
    EXPECT_THAT(story, testing::IsEmpty());

    RoutineHandle dropped = witness.StartRoutine(witness.Follow(3));
    const std::string end = frame(3);
    dropped.Stop();
    Run(4);
    EXPECT_THAT(story, ElementsAre("led" + end)) << "the other ends without waking it";
}

TEST_F(Lifetime, TimersStandStillWithTimeAndDieWithTheirOwnerOrGroup) {
    Witness& owner = Make("tick");
    DisposableGroup group;
    int ticks = 0;
    Timer::Every(1.0f, {&owner, [&] { ++ticks; }});
    group.Add(Timer::Once(2.5f, [&] { ticks += 100; }));
    // Two seconds bring ticks at 1 and 2. The single timer is due at 2.5 and would add 100, so it
    // shows if the group fails to cancel it.
    Run(120);
    EXPECT_EQ(ticks, 2);
    Time::SetScale(0.0f);
    Run(120);
    Time::SetScale(1.0f);
    owner.Object().Destroy();
    group.Clear();
    Run(120);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Lifetime, ReparentingKeepsTheWorldPose) {
    Transform& parent = SceneObject::Create("parent").GetTransform();
    parent.SetLocalPose({1, 2, 3}, Euler(0, 90, 0), Vec3(2));
    Transform& child = SceneObject::Create("child", &parent).GetTransform();
    child.SetLocalPose({-0.26f, 0, -0.2f}, Euler(20, 30, 40), One);
    // The scale turns (-0.26, 0, -0.2) into (-0.52, 0, -0.4), the quarter turn about y makes that
    // (-0.4, 0, 0.52), and the parent's position is added.
    EXPECT_LT(Distance(child.Position(), {0.6f, 2, 3.52f}), 1e-5f);
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.LocalPosition(), {0.6f, 2, 3.52f}), 1e-5f);
    EXPECT_LT(Distance(child.LocalEulerAngles(), {20, 120, 40}), 1e-3f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
}

/// A move reaches everything below, whichever of the three was read since.
TEST_F(Lifetime, AMoveReachesWhatHangsBelowWhateverWasReadSince) {
    Transform& root = SceneObject::Create("root").GetTransform();
    Transform& middle = SceneObject::Create("middle", &root).GetTransform();
    Transform& leaf = SceneObject::Create("leaf", &middle).GetTransform();
    middle.SetLocalPosition({0, 1, 0});
    leaf.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(leaf.Position(), Vec3(0, 1, 1));

    leaf.SetPosition({5, 5, 5}); // Below a parent that was read.
    EXPECT_EQ(leaf.LocalPosition(), Vec3(5, 4, 5));
    root.SetPosition({1, 0, 0});
    EXPECT_EQ(leaf.Position(), Vec3(6, 5, 5));

    const std::uint32_t leafVersion = leaf.Version();
    EXPECT_EQ(root.Position(), Vec3(1, 0, 0));
    root.SetPosition({2, 0, 0}); // Only the top was read.
    EXPECT_EQ(middle.Position(), Vec3(2, 1, 0));
    root.SetPosition({3, 0, 0}); // All but the leaf were read.
    // The version is asked for before the position, so a move higher up must show in it without
    // the leaf being read first.
    EXPECT_NE(leaf.Version(), leafVersion);
    EXPECT_EQ(leaf.Position(), Vec3(8, 5, 5));
}

} // namespace
} // namespace Engine
