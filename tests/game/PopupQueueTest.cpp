#include "engine/content/ComponentTypes.h"
#include "engine/core/PerRun.h"
#include "shell/popups/Popup.h"
#include "shell/popups/UIFactory.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace {

using namespace Skyhaul;
using enum PopupsName;

/// Notes its object's name in `activated` when its turn comes.
template <PopupsName Name>
struct NotingPopup : Popup {
    NotingPopup() : Popup(Name) {}
    void Activate() override { Engine::PerRun<std::string>() += Object().Name(); }
};
// Separate types, because the prefabs below name their components by type.
struct First final : NotingPopup<ARMORY> {};
struct Second final : NotingPopup<MARKET> {};
struct Third final : NotingPopup<PETSHOP> {};

class PopupQueue : public testing::Test {
protected:
    PopupQueue() {
        // The types must be registered before the JSON that names them is spawned.
        Engine::ComponentTypes::Register<UIFactory, First, Second, Third>();
        stage
            .SpawnJson(R"({"name": "Factory", "components": {"UIFactory": {
            "canvasParents": [{"Name": "DEFAULT", "ParentTransform": "."}],
            "_uiPrefabs": {"_objects": [{"name": "A", "components": {"First": {}}},
                {"name": "B", "components": {"Second": {}}}, {"name": "C", "components": {"Third": {}}},
                {"name": "Plain"}]}}}})")
            .GetComponent<UIFactory>()
            ->Initialise();
    }

    static Engine::SceneObject* Open(PopupsName name, bool first = true, bool ignoreQueue = false) {
        return UIFactory::Instance()->CreatePopup(name, CanvasParentName::DEFAULT, nullptr, first, ignoreQueue);
    }

    void Close(std::string_view name) {
        stage.Find<IPopup>(name).DestroyPopup();
        stage.Step();
    }

    std::string Visible() const {
        std::string names;
        // The names come in this fixed order, so the result tells which popups are there but not
        // which lies on top.
        for (const char* name : {"A", "B", "C"}) names += stage.TryFind(name) ? name : "";
        return names;
    }

    Testing::Stage stage;
    const std::string& activated = Engine::PerRun<std::string>();
};

TEST_F(PopupQueue, ShowsOneAtATimeAndTheNewestNext) {
    for (const PopupsName name : {ARMORY, MARKET, PETSHOP}) Open(name);
    // A shows at once; B and then C are each put at the head of the queue, so C overtakes B.
    for (const char* expected : {"A", "C", "B"}) {
        ASSERT_EQ(Visible(), expected);
        EXPECT_TRUE(UIFactory::Instance()->HasActivePopups());
        Close(expected);
    }
    EXPECT_EQ(activated, "ACB");
    EXPECT_FALSE(UIFactory::Instance()->HasActivePopups());
}

TEST_F(PopupQueue, OneThatIgnoresItShowsOnTopAndHoldsItUp) {
    Open(ARMORY);
    Open(MARKET, false, true); // Only one that is to show at once can ignore the queue.
    Open(PETSHOP, true, true);
    EXPECT_EQ(Visible(), "AC");
    // Closing A does not bring B, because C is still open; B has to wait until both are gone.
    Close("A");
    EXPECT_EQ(Visible(), "C");
    Close("C");
    EXPECT_EQ(Visible(), "B");
}

TEST_F(PopupQueue, RefusesATwinAndSurvivesOddRequests) {
    Open(ARMORY);
    EXPECT_EQ(Open(ARMORY), nullptr);
    // This prefab has no popup component, yet its object is still created and handed back while A
    // is open.
    EXPECT_EQ(Open(SWIPE_TUTORIAL)->Name(), "Plain");
    EXPECT_EQ(stage.log.Warnings().size(), 2U);

    // Destroyed behind the factory's back, A must neither count as active nor make the next
    // request look like a twin.
    stage.Find("A").DestroyNow(); // It never told the factory.
    // The factory was given no parent for INTERACT, and the popup still has to end up beneath it.
    UIFactory::Instance()->CreatePopupWithDelay(ARMORY, 1.0f, CanvasParentName::INTERACT, nullptr, true, false);
    stage.Run(0.9f);
    EXPECT_FALSE(UIFactory::Instance()->HasActivePopups());
    stage.Run(0.2f);
    EXPECT_NE(stage.TryFind("Factory/A"), nullptr);
}

} // namespace
