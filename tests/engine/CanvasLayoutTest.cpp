/*
 * Lays out small canvases written as JSON and compares the rectangles that come out. `Show` spawns
 * a canvas and steps a frame so that the layout has run, and `Area` reads a widget back in canvas
 * units from the bottom left of a canvas that is 1080 by 1920 at first. Changes to a group's
 * children or to the screen need another step, or a `Rebuild`, before they are read.
 */
#include "engine/content/ContentFiles.h"
#include "engine/core/PerRun.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class CanvasLayout : public testing::Test {
protected:
    void Show(const std::string& children) {
        stage.SpawnJson(R"({"name": "Canvas", "components": {"Canvas": {}}, "children": [)" + children + "]}");
        stage.Step();
    }

    static RectTransform& RectOf(std::string_view name) { return Testing::Stage::Find<RectTransform>(name); }

    /// Left, bottom, width and height on the canvas.
    static std::array<int, 4> Area(std::string_view name) {
        const Rect& rect = RectOf(name).LocalRect();
        const Vec3 corner = RectOf(name).GetTransform().TransformPoint({rect.position, 0.0f});
        return {RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(rect.size.x), RoundToInt(rect.size.y)};
    }

    Testing::Stage stage;
};

TEST_F(CanvasLayout, AnchorsPlaceARectangle) {
    // Without a pivot of its own a box hangs by the anchored corner: top-right puts it at (1080 -
    // 30, 1920 - 20), so the box starts at (950, 1800). Margins go left, bottom, right, top, which
    // makes the stretched width 1080 - 10 - 30 = 1040.
    const std::pair<std::string, std::array<int, 4>> cases[] = {
        {R"("size": [200, 100])", {440, 910, 200, 100}},
        {R"("anchor": "top-right", "position": [-30, -20], "size": 100)", {950, 1800, 100, 100}},
        {R"("anchor": "bottom-left", "pivot": 0.5, "size": 100)", {-50, -50, 100, 100}},
        {R"("anchor": "stretch", "margin": [10, 20, 30, 40])", {10, 20, 1040, 1860}},
        {R"("anchor": "stretch-top", "margin": 40, "position": [0, -10], "size": 90)", {40, 1820, 1000, 90}},
    };
    for (const auto& [fields, expected] : cases) {
        Show(R"({"name": "Box", "components": {"RectTransform": {)" + fields + "}}}");
        EXPECT_EQ(Area("Box"), expected) << fields;
        // Gone at once, so that the next case finds its own Box.
        stage.Find("Canvas").DestroyNow();
    }
    EXPECT_THROW(Show(R"({"components": {"RectTransform": {"anchor": "middle"}}})"), ContentError);
}

TEST_F(CanvasLayout, GrowsToTheShapeOfTheScreenAndKeepsOutsideMoves) {
    Show(R"({"name": "Box", "components": {"RectTransform": {"anchor": "top-right", "size": 100}}})");
    RectOf("Box").GetTransform().SetPosition({1000.0f, 1900.0f, 0.0f});
    // The move is kept as the distance of the top right corner from (1080, 1920), so it holds for
    // the new screen shapes below.
    EXPECT_EQ(RectOf("Box").AnchoredPosition(), Vec2(-80.0f, -20.0f));
    stage.Step();

    stage.platform.screenSize = {1080, 2400};
    stage.Step();
    EXPECT_EQ(Area("Box"), (std::array{900, 2280, 100, 100}));

    stage.platform.screenSize = {1920, 960};
    stage.Step();
    // A wide screen widens the canvas to 3840 and keeps its height, so the left edge is 3840 - 80
    // - 100 = 3660. A unit is then half a pixel, which puts the middle of the box at (1855, 925).
    EXPECT_EQ(Area("Box"), (std::array{3660, 1800, 100, 100}));
    EXPECT_EQ(RectOf("Box").ScreenPoint(), Vec2(1855.0f, 925.0f));
}

TEST_F(CanvasLayout, AWidgetFollowsItsNewParent) {
    Show(
        R"({"name": "Corner", "components": {"RectTransform": {"anchor": "bottom-left", "pivot": 0.5, "position": 100, "size": 200}}},
            {"name": "Hand", "components": {"RectTransform": {"size": 20}}},
            {"name": "Cover", "components": {"Image": {}}})");
    RectOf("Hand").GetTransform().SetParent(&RectOf("Corner").GetTransform());
    // The hand stays in the middle of the canvas, (540, 960), now measured from Corner's centre at
    // (100, 100).
    EXPECT_EQ(RectOf("Hand").AnchoredPosition(), Vec2(440.0f, 860.0f));
    RectOf("Hand").SetAnchoredPosition({0.0f, 0.0f});
    EXPECT_EQ(Area("Hand"), (std::array{90, 90, 20, 20}));

    // Passing false gives up the place on the canvas and keeps the layout settings, so the image
    // fills its new parent.
    RectOf("Cover").GetTransform().SetParent(&RectOf("Corner").GetTransform(), false);
    stage.Step();
    EXPECT_EQ(Area("Cover"), (std::array{0, 0, 200, 200}));
}

TEST_F(CanvasLayout, NestedGroupsFollowTheirChildren) {
    Show(R"({"name": "Column", "components": {"VerticalLayoutGroup":
                {"align": "top", "spacing": 10, "padding": 40, "stretchChildren": true}}, "children": [
              {"name": "Head", "components": {"LayoutElement": {"preferredHeight": 100}}},
              {"name": "Row", "components": {"RectTransform": {"size": 50}, "HorizontalLayoutGroup": {}}, "children": [
                {"name": "Fixed", "components": {"RectTransform": {"size": [300, 50]}}},
                {"name": "Rest", "components": {"LayoutElement": {"flexible": 1}}}]}]})");
    EXPECT_EQ(Area("Head"), (std::array{40, 1780, 1000, 100}));
    // From the top: 1920 - 40 - 100 - 10 - 50 = 1720. Rest takes the 700 that Fixed leaves of the
    // 1000 between the paddings.
    EXPECT_EQ(Area("Rest"), (std::array{340, 1720, 700, 50}));

    stage.Find<LayoutElement>("Head").SetPreferredHeight(200.0f);
    stage.Find("Fixed").SetActive(false);
    stage.Step();
    EXPECT_EQ(Area("Rest"), (std::array{40, 1620, 1000, 50}));

    stage.Find("Head").Destroy();
    stage.Step();
    EXPECT_EQ(Area("Row"), (std::array{40, 1830, 1000, 50}));
}

TEST_F(CanvasLayout, AGridCanBeRebuiltAtOnce) {
    Show(R"({"name": "Grid", "components": {"RectTransform": {"anchor": "bottom-left", "size": [250, 300]},
             "GridLayoutGroup": {"cellSize": 100, "spacing": 20, "align": "top-left"}}})");
    for (const std::string name : {"A", "B", "C"}) {
        stage.Spawn("ui/widgets/icon", &RectOf("Grid").GetTransform()).SetName(name);
    }
    stage.Find<LayoutGroup>("Grid").Rebuild();
    // Two cells and a gap take 220 of the 250, and a third would need 340, so C starts the second
    // row at 300 - 100 - 20 - 100 = 80.
    EXPECT_EQ(Area("B"), (std::array{120, 200, 100, 100}));
    EXPECT_EQ(Area("C"), (std::array{0, 80, 100, 100}));
}

TEST_F(CanvasLayout, APriceStaysBesideItsCoinAndOnItsButton) {
    Show(R"({"template": "ui/widgets/price_button"})");
    for (const char* price : {"5", "1234567890123"}) {
        stage.Find<Text>("Label").SetText(price);
        stage.Step();
        const auto button = Area("Button"), icon = Area("Icon"), label = Area("Label");
        EXPECT_GT(icon[0], button[0]);
        // The gap left of the icon must match the one right of the label, so the pair sits in the
        // middle for short and long prices alike.
        EXPECT_NEAR(icon[0] - button[0], button[0] + button[2] - label[0] - label[2], 1);
        EXPECT_NEAR(stage.Find<Text>("Label").Layout().Extent().x, label[2], 1);
    }
}

TEST_F(CanvasLayout, TextWrapsOrShrinksButNeverLeavesItsBox) {
    struct Case {
        std::string text;
        Vec2 box;
        bool wrap;
        int lines;
        bool shrinks;
    };
    // The font shrinks where breaking lines is not enough: a height of 40 has no room for two
    // lines at size 40, and Unbreakable has no place to break. The Chinese text has no spaces and
    // breaks between characters.
    const Case cases[] = {
        {"", {100, 50}, true, 1, false},
        {"One\n\nThree", {300, 200}, false, 3, false},
        {"Defeat all enemies first!", {200, 200}, false, 1, true},
        {"Defeat all enemies first!", {300, 200}, true, 2, false},
        {"Defeat all enemies first!", {300, 40}, true, 1, true},
        {"Unbreakable", {80, 200}, true, 1, true},
        {"消灭所有敌人以确保该区域的安全！", {370, 200}, true, 2, false},
    };
    for (const auto& [text, box, wrap, lines, shrinks] : cases) {
        SCOPED_TRACE(text);
        Font& font = PerRun<Font>();
        TextLayout layout;
        layout.Arrange(font, text, {.fontSize = 40.0f, .box = box, .wrap = wrap});
        EXPECT_EQ(layout.LineCount(), lines);
        EXPECT_EQ(layout.FontSize() < 40.0f, shrinks);
        for (const auto& [character, pen] : layout.Glyphs()) {
            const Vec2 corner = pen + Vec2(font.Advance(character), Font::CapHeight) * layout.FontSize();
            // The smallest of the four gaps to the sides of the box, with a little room for
            // rounding. What hangs below the pen is not measured.
            EXPECT_GT(std::min({pen.x, pen.y, box.x - corner.x, box.y - corner.y}), -0.01f);
        }
    }
}

} // namespace
} // namespace Engine
