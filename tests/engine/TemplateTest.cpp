/*
 * Checks how JSON files become scene objects: nesting, overriding, mixing in, finding objects by
 * name, keeping loaded assets and the wording of load errors. The two test components describe
 * their fields to the loader, and the fixture registers both before a test loads anything. Each
 * test provides its JSON under a file name and then loads it by that name without the ending. The
 * error cases stop at LoadAsset, because a mistake has to show there and not at Instantiate.
 */
#include "engine/content/Template.h"
#include "engine/Runtime.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/Fields.h"
#include "engine/content/TemplateModels.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

enum class Mood { Calm, Angry };

// Holds one field for each kind of value that the tests write: number, enum, component found by
// object name, asset found by file name, and four fields with a rule as third argument. The
// defaults keep those rules, so a file that leaves such a field out, as turret.json does, still
// loads.
struct Turret final : Component {
    void Describe(Fields& fields) override {
        fields("range", range);
        fields("mood", mood);
        fields("muzzle", muzzle);
        fields("ally", ally);
        fields("bullet", bullet);
        fields("reload", reload, AtLeast(0));
        fields("hitChance", hitChance, Share);
        fields("reach", reach, Above(0));
        fields("barrels", barrels, NotEmpty());
    }

    float range = 1.0f;
    Mood mood = Mood::Calm;
    Ref<Transform> muzzle;
    Ref<Turret> ally;
    Asset<Template> bullet;
    float reload = 1.0f;
    float hitChance = 0.5f;
    Vec2 reach{1.0f};
    std::vector<int> barrels{1};
};

/// Its list has nothing to fall back on.
struct Shelf {
    // Not an override, since Shelf is no Component: it is read both as a part of Rack and as an
    // asset of its own.
    void Describe(Fields& fields) {
        fields("width", width);
        fields("slots", slots, NotEmpty());
    }

    int width = 0;
    std::vector<int> slots;
};

struct Rack final : Component {
    void Describe(Fields& fields) override {
        fields("size", size);
        fields("shelf", shelf);
    }

    int size = 0;
    Shelf shelf;
};

class Templates : public testing::Test {
protected:
    // Registration comes before any load, because the files name these components as "Turret" and
    // "Rack". The bullet field in turret.json refers to turret.json itself, which is allowed for a
    // reference, while a template that nests itself is an error.
    Templates() {
        ComponentTypes::Register<Turret>();
        ComponentTypes::Register<Rack>();
        ContentFiles::Provide("turret.json", R"({"name": "Turret", "children": [{"name": "Muzzle"}],
            "components": {"Turret": {"range": 5, "mood": "Angry", "muzzle": "Muzzle", "bullet": "turret"}}})");
    }

    // Members are built before the constructor body runs, so the runtime already exists when types
    // and files are added.
    Runtime runtime{{}};
};

TEST_F(Templates, NestOverrideAndReferToTheNearestObjectOfAName) {
    // Left changes only range, so 9 replaces the template's 5 while the mood stays Angry. Both
    // copies have a child called Muzzle, and the override under Right must move that one alone.
    ContentFiles::Provide("fort.json", R"({"children": [
        {"template": "turret", "name": "Left", "components": {"Turret": {"range": 9, "ally": "Right"}}},
        {"template": "turret", "name": "Right", "overrides": {"Muzzle": {"position": [0, 2, 0]}}}]})");
    const auto turrets = LoadAsset<Template>("fort")->Instantiate().GetComponentsInChildren<Turret>();
    ASSERT_EQ(turrets.size(), 2U);
    EXPECT_EQ(turrets[0]->range, 9.0f);
    EXPECT_EQ(turrets[0]->mood, Mood::Angry);
    // The ally is a sibling outside the turret's own template, so the name is looked up beyond the
    // nested copy.
    EXPECT_EQ(turrets[0]->ally, turrets[1]);
    EXPECT_EQ(turrets[0]->muzzle->Position().y, 0.0f);
    EXPECT_EQ(turrets[1]->muzzle->Position().y, 2.0f);
}

TEST_F(Templates, AReleasedAssetThatNothingHeldIsReadAgainAndAHeldOneStays) {
    ContentFiles::Provide("held.json", R"({"width": 1, "slots": [1]})");
    ContentFiles::Provide("loose.json", R"({"width": 1, "slots": [1]})");
    const Asset<Shelf> held = LoadAsset<Shelf>("held");
    held->width = 7; // Marks that a fresh read would not carry.
    // The handle is gone at the end of this statement, yet the next load still sees 7: losing the
    // last handle does not unload an asset, only the release below does.
    LoadAsset<Shelf>("loose")->width = 7;
    ASSERT_EQ(LoadAsset<Shelf>("loose")->width, 7) << "loaded once for each run";

    ReleaseUnusedAssets<Shelf>();
    EXPECT_EQ(LoadAsset<Shelf>("held"), held);
    EXPECT_EQ(LoadAsset<Shelf>("loose")->width, 1);
}

TEST_F(Templates, MistakesNameTheFileThePlaceAndWhatWasExpected) {
    // The position in this list becomes the file name, bad0 to bad7. The entry that nests "bad6"
    // must therefore stay at index 6, or it would name some other file.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"components": {"Turret": {"range": "far"}}})", "at /components/Turret/range: expected a number"},
        {R"({"components": {"Turret": {"rnage": 1}}})", "at /components/Turret/rnage: unknown field"},
        {R"({"components": {"Turret": {"mood": "Sad"}}})", "at /components/Turret/mood: expected a value of Mood"},
        {R"({"components": {"Turret": {"muzzle": "Nose"}}})", "at /components/Turret/muzzle: expected the name of"},
        {R"({"components": {"Turret": {"bullet": "lost"}}})", "at /components/Turret/bullet: content/lost.json"},
        {R"({"children": [{"components": {"Tower": {}}}]})", "at /children/0/components/Tower: unknown component"},
        {R"({"template": "bad6"})", "at /template: the template nests itself"},
        {R"({"children": [)", "[json.exception.parse_error"},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const std::string name = "bad" + std::to_string(index);
        ContentFiles::Provide(name + ".json", cases[index].first);
        // Only a part of the message is compared, but that part joins the file name and the place,
        // so an error reported for the wrong file fails too.
        EXPECT_THAT([&] { LoadAsset<Template>(name); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(name + ".json: " + cases[index].second)));
    }
}

TEST_F(Templates, FiguresOutOfTheirRangeAndEmptyListsNameTheFieldAndWhatItTakes) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"reload": -0.5})", "at /components/Turret/reload: expected a number of 0 or more, found -0.5"},
        {R"({"hitChance": 1.5})", "at /components/Turret/hitChance: expected a number from 0 to 1, found 1.5"},
        {R"({"reach": [2, 0]})", "at /components/Turret/reach: expected numbers above 0, found array"},
        {R"({"barrels": []})", "at /components/Turret/barrels: expected at least one item, found array"},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const std::string name = "out" + std::to_string(index);
        // Wraps the fields in a whole template: the first case becomes {"components": {"Turret":
        // {"reload": -0.5}}}.
        ContentFiles::Provide(name + ".json", R"({"components": {"Turret": )" + cases[index].first + "}}");
        EXPECT_THAT([&] { LoadAsset<Template>(name); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(name + ".json: " + cases[index].second)));
    }

    // Values right on the limits: 0 passes AtLeast(0) and 1 passes Share, while Above(0) refuses 0
    // and so gets 0.1. That single number also stands for both parts of the Vec2, and a list
    // holding just a zero is not empty.
    ContentFiles::Provide("edges.json", R"({"components": {"Turret": {"reload": 0, "hitChance": 1, "reach": 0.1,
        "barrels": [0]}}})");
    const Turret& edges = *LoadAsset<Template>("edges")->Instantiate().GetComponent<Turret>();
    EXPECT_EQ(edges.reload, 0.0f);
    EXPECT_EQ(edges.hitChance, 1.0f);
}

TEST_F(Templates, AListThatMustNotBeEmptyMayComeFromAnyFileOfTheObjectButFromOne) {
    ContentFiles::Provide("rack.json", R"({"components": {"Rack": {"shelf": {"slots": [1, 2]}}}})");
    // Has a shelf without slots. Providing it raises no error, as the rule is checked on load,
    // once all files that make up an object have been put together.
    ContentFiles::Provide("bare-rack.json", R"({"components": {"Rack": {"size": 2, "shelf": {"width": 1}}}})");
    ContentFiles::Provide("slots.json", R"({"components": {"Rack": {"shelf": {"slots": [3]}}}})");
    // The slots come in turn from the template, from the object's own components, from a second
    // mixin, and from an override that a parent lays over a nested child.
    const std::vector<std::pair<std::string, std::vector<int>>> whole = {
        {R"({"template": "rack", "components": {"Rack": {"size": 3}}})", {1, 2}},
        {R"({"template": "bare-rack", "components": {"Rack": {"shelf": {"slots": [4]}}}})", {4}},
        {R"({"mixins": ["bare-rack", "slots"]})", {3}},
        {R"({"children": [{"template": "bare-rack", "name": "Top"}], "overrides": {"Top": {"template": "slots"}}})",
         {3}},
    };
    for (std::size_t index = 0; index < whole.size(); ++index) {
        const std::string name = "whole" + std::to_string(index);
        ContentFiles::Provide(name + ".json", whole[index].first);
        // The Rack sits on the root in the first three cases and on the child Top in the last, so
        // the search has to cover both.
        const Rack& rack = *LoadAsset<Template>(name)->Instantiate().GetComponentsInChildren<Rack>().front();
        EXPECT_EQ(rack.shelf.slots, whole[index].second) << whole[index].first;
    }

    // The place in the message depends on what was written. Where a file gave a shelf, that file
    // and shelf are named; where none did, the component is named with the path shelf/slots. An
    // empty list written on purpose is refused even though the template below it has [1, 2].
    const std::vector<std::pair<std::string, std::string>> lacking = {
        {R"({"template": "bare-rack"})", "bare-rack.json: at /components/Rack/shelf: expected slots with at least"},
        {R"({"components": {"Rack": {"size": 1}}})", "lacking1.json: at /components/Rack: expected shelf/slots with"},
        {R"({"children": [{"template": "rack", "components": {"Rack": {"shelf": {"slots": []}}}}]})",
         "lacking2.json: at /children/0/components/Rack/shelf/slots: expected at least one item"},
    };
    for (std::size_t index = 0; index < lacking.size(); ++index) {
        // The expected texts contain lacking1.json and lacking2.json, so this order matters as
        // well.
        const std::string name = "lacking" + std::to_string(index);
        ContentFiles::Provide(name + ".json", lacking[index].first);
        EXPECT_THAT([&] { LoadAsset<Template>(name); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(lacking[index].second)));
    }
}

TEST_F(Templates, NameTheirModelsThroughTheirNestedTemplatesOnceEachAndWithoutBuildingAnything) {
    // The files nest each other, and inner is used twice, so the walk must stop at templates that
    // it has already seen. Models come in the order in which they are first met.
    ContentFiles::Provide("outer.json", R"({"model": "models/a", "children": [
        {"template": "inner"}, {"template": "inner", "name": "Twin"}, {"children": [{"model": "models/c"}]}]})");
    // A range that is text would make LoadAsset throw. Listing the models must still succeed,
    // which shows that components are not read for it.
    ContentFiles::Provide("inner.json", R"({"model": "models/b", "children": [{"template": "outer"}],
        "components": {"Turret": {"range": "not even a number"}}})");
    EXPECT_THAT(ModelsOfTemplate("outer"), testing::ElementsAre("models/a", "models/b", "models/c"));
}

} // namespace
} // namespace Engine
