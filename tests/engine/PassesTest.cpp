#include "engine/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include <gmock/gmock.h>

#include <functional>

namespace Engine {
namespace {

using testing::ElementsAre;
using Story = std::vector<std::string>;

/// Tells each update, and does what it was asked to do in it.
class Updater final : public Component {
public:
    void PauseUpdates() { Pause(FramePass); }
    void ResumeUpdates() { Resume(FramePass); }

    Story* story = nullptr;
    std::function<void()> chore;

private:
    void Update() override {
        story->push_back(Object().Name());
        if (chore) std::exchange(chore, nullptr)();
    }
};

class Passes : public testing::Test {
protected:
    Updater& Make(const std::string& name) {
        auto updater = std::make_unique<Updater>();
        updater->story = &story;
        return static_cast<Updater&>(SceneObject::Create(name).AddComponent(std::move(updater)));
    }

    /// The names told in one frame.
    Story Frame() {
        story.clear();
        runtime.Step(Time::FixedDelta);
        return story;
    }

    Story story;
    Runtime runtime{{}};
};

TEST_F(Passes, AResumedUpdateComesBackToItsOwnPlace) {
    Make("a");
    Updater& b = Make("b");
    Make("c");
    Frame();
    b.PauseUpdates();
    EXPECT_THAT(Frame(), ElementsAre("a", "c"));
    b.ResumeUpdates();
    b.ResumeUpdates(); // Once back, it stays listed once.
    EXPECT_THAT(Frame(), ElementsAre("a", "b", "c"));
}

TEST_F(Passes, AnUpdateResumedDuringThePassRunsInItIfItsPlaceIsStillAhead) {
    Updater& first = Make("first");
    Updater& ahead = Make("ahead");
    Updater& last = Make("last");
    Updater& behind = Make("behind");
    Frame();
    // "behind" is enabled after "last", so its place is behind the one that wakes it.
    behind.Object().SetActive(false);
    behind.Object().SetActive(true);
    ahead.PauseUpdates();
    behind.PauseUpdates();
    first.PauseUpdates();
    last.chore = [&] {
        ahead.ResumeUpdates();
        first.ResumeUpdates();
    };
    EXPECT_THAT(Frame(), ElementsAre("last"));
    EXPECT_THAT(Frame(), ElementsAre("first", "ahead", "last"));

    first.chore = [&] {
        ahead.PauseUpdates();
        ahead.ResumeUpdates();
        behind.ResumeUpdates();
    };
    EXPECT_THAT(Frame(), ElementsAre("first", "ahead", "last", "behind"));
}

TEST_F(Passes, APausedUpdateStaysOutAcrossAReenablingUntilResumed) {
    Updater& a = Make("a");
    Make("b");
    Frame();
    a.PauseUpdates();
    a.Object().SetActive(false);
    a.Object().SetActive(true);
    EXPECT_THAT(Frame(), ElementsAre("b"));
    a.ResumeUpdates(); // Enabled again after "b", it now comes after it.
    EXPECT_THAT(Frame(), ElementsAre("b", "a"));
}

} // namespace
} // namespace Engine
