/*
 * Sends touches, drags and typed text through a stage and checks how widgets on two stacked
 * canvases answer. The fixture lays a button on a canvas with sort order 1 over a joystick on its
 * own canvas, and the button's listeners append to one string that tests compare whole. Middle
 * lands on the button or on whatever is added over it, while Ground lies off the button, where the
 * joystick picks it up.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// A button on a canvas above a joystick, with a note of all that the button announces.
class CanvasTouch : public testing::Test {
protected:
    CanvasTouch() {
        stage.SpawnJson(R"({"name": "Hud", "components": {"Canvas": {"sortOrder": 1}},
                            "children": [{"template": "ui/widgets/button_green"}]})");
        stage.SpawnJson(R"({"name": "Stick", "components": {"Canvas": {}},
                            "children": [{"template": "ui/widgets/joystick"}]})");
        button = &stage.Find<Button>("Button");
        button->OnPressed.Add(button, [this] { heard += "press "; });
        button->OnReleased.Add(button, [this] { heard += "release "; });
        button->OnClick.Add(button, [this] { heard += "click"; });
    }

    SceneObject& Add(const std::string& widget) {
        return stage.Spawn("ui/widgets/" + widget, &stage.Find("Hud").GetTransform());
    }

    static Vec2 Axes() { return {Joystick::Axis("Horizontal"), Joystick::Axis("Vertical")}; }

    static constexpr Vec2 Middle{270.0f, 480.0f};
    static constexpr Vec2 Ground{100.0f, 200.0f};

    Testing::Stage stage;
    Button* button = nullptr;
    std::string heard;
};

TEST_F(CanvasTouch, OneFingerSteersWhileAnotherClicks) {
    const float radius = stage.Find<Joystick>("Joystick").ScreenRadius();
    const RectTransform& base = stage.Find<RectTransform>("Base");
    const Vec2 home = base.ScreenPoint();
    stage.Press(Ground, 1);
    // The base has moved to the first touch, so half a radius to its right gives 0.5 on the
    // horizontal axis.
    stage.Drag(Ground + Vec2(radius / 2.0f, 0.0f), 1);
    stage.Tap(Middle, 2);
    EXPECT_EQ(heard, "press release click");
    EXPECT_EQ(Axes(), Vec2(0.5f, 0.0f));
    EXPECT_EQ(base.ScreenPoint(), Ground);

    // Three radii down is past the rim, so the axis is held at -1.
    stage.Drag(Ground - Vec2(0.0f, radius * 3.0f), 1);
    stage.Tap({500.0f, 900.0f}, 2);
    EXPECT_EQ(Axes(), Vec2(0.0f, -1.0f)) << "a second finger must not take the stick over";

    stage.Release(Ground, 1);
    stage.Step();
    EXPECT_EQ(Axes(), Vec2(0.0f));
    EXPECT_EQ(base.ScreenPoint(), home);
}

TEST_F(CanvasTouch, AnInterruptedPressIsReleasedOnceAndNeverClicks) {
    Canvas& canvas = stage.Find<Canvas>("Hud");
    Ref<SceneObject> backdrop;
    // Each entry takes the button out of reach on true and gives it back on false, ready for the
    // next entry.
    const std::function<void(bool)> interruptions[] = {
        [&](bool on) { button->SetInteractable(!on); },
        [&](bool on) { button->Object().SetActive(!on); },
        [&](bool on) { canvas.SetEnabled(!on); },
        [&](bool on) {
            button->GetRectTransform().SetAnchoredPosition({0.0f, on ? 500.0f : 0.0f});
        },
        [&](bool on) { on ? void(backdrop = &Add("backdrop")) : backdrop->DestroyNow(); },
    };
    for (const auto& interrupt : interruptions) {
        heard.clear();
        stage.Press(Middle);
        stage.Step();
        interrupt(true);
        stage.Release(Middle);
        stage.Step();
        // The trailing space matters, as a click would follow it in the string.
        EXPECT_EQ(heard, "press release ") << "interruption " << &interrupt - interruptions;
        interrupt(false);
        EXPECT_TRUE(button->IsReachable());
    }
}

TEST_F(CanvasTouch, AJoystickSwitchedOffUnderTheFingerLetsGo) {
    stage.Press(Ground);
    stage.Drag(Middle);
    stage.Step();
    ASSERT_NE(Axes(), Vec2(0.0f));
    stage.Find<Canvas>("Stick").SetEnabled(false);
    stage.Step();
    EXPECT_EQ(Axes(), Vec2(0.0f));
}

TEST_F(CanvasTouch, ADialogTakesEveryTouchUntilItCloses) {
    const Ref<SceneObject> dialog = &Add("dialog");
    Button& close = stage.Find<Button>("CloseButton");
    close.OnClick.Add(&close, [&] { dialog->Destroy(); });
    stage.Tap(Middle);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(Canvas::TouchAreaAt(Ground), &stage.Find<TouchArea>("Backdrop"));

    stage.Tap(close.ScreenPoint());
    stage.Tap(Middle);
    EXPECT_EQ(heard, "press release click");
}

TEST_F(CanvasTouch, ASliderIsDraggedButABarIsNot) {
    Add("bar");
    EXPECT_TRUE(button->IsReachable());

    Slider& slider = *Add("slider").GetComponent<Slider>();
    std::vector<float> values;
    slider.OnValueChanged.Add(&slider, [&](float value) { values.push_back(value); });
    // Pressing the middle gives 0.5, the first drag past the end is held at 1, and the second
    // changes nothing and so raises no event.
    stage.Press(Middle);
    stage.Drag({5000.0f, 0.0f});
    stage.Drag({6000.0f, 0.0f});
    stage.Step();
    EXPECT_EQ(values, (std::vector{0.5f, 1.0f}));

    // The value stays 1 while the maximum becomes 4, so the fill must shrink to a quarter of its
    // area, without a step in between.
    slider.SetMaxValue(4.0f);
    EXPECT_FLOAT_EQ(stage.Find<RectTransform>("Slider/Fill").LocalRect().size.x * 4.0f,
                    stage.Find<RectTransform>("Slider/FillArea").LocalRect().size.x);
}

TEST_F(CanvasTouch, AFieldTakesTextBetweenATapAndATouchElsewhere) {
    const InputField& field = *Add("input_field").GetComponent<InputField>();
    stage.Tap(Middle);
    // The é takes more than one byte in UTF-8, yet a single backspace has to remove all of it.
    stage.Type("12é");
    stage.PressKey(Key::Backspace);
    EXPECT_EQ(field.GetText(), "12");
    // These 11 characters would make 13 with the two already there. The field stops at ten,
    // 1234567890, and the backspace leaves nine.
    stage.Type("34567890123");
    stage.PressKey(Key::Backspace);
    stage.Tap(Ground);
    EXPECT_FALSE(stage.platform.textInputOn);
    EXPECT_EQ(field.GetText(), "123456789");
}

} // namespace
} // namespace Engine
