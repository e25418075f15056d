/*
 * Turns touches into presses, drags and releases of areas on a canvas. DispatchTouches first lets
 * go of areas whose canvas is no longer shown, then passes on each touch: a new one presses the
 * topmost area under it, and later phases go to the area holding that finger, even outside its
 * bounds. Press and Release keep `finger` and the shared list in step.
 */
#include "engine/ui/TouchArea.h"

#include "engine/content/Fields.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace Engine {
namespace {

struct PressedAreas {
    std::vector<TouchArea*> all;
};

template <class Test>
TouchArea* FindPressed(const Test& test) {
    const auto& pressed = PerRun<PressedAreas>().all;
    const auto found = std::ranges::find_if(pressed, test);
    return found == pressed.end() ? nullptr : *found;
}

} // namespace

void TouchArea::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("touchPadding", touchPadding);
}

void TouchArea::DispatchTouches() {
    // Searched afresh after each release, because Release takes the area off the list and its
    // handlers may change the list further.
    const auto isHidden = [](const TouchArea* area) { return !area->IsOnShownCanvas(); };
    while (TouchArea* hidden = FindPressed(isHidden)) hidden->Release(false);
    for (const Touch& touch : Input::Touches()) Dispatch(touch);
}

void TouchArea::Dispatch(const Touch& touch) {
    TouchArea* held = FindPressed([&](const TouchArea* area) { return area->finger == touch.finger; });
    if (touch.phase == TouchPhase::Began) {
        // The finger's earlier press was still open, so it ends without a click.
        if (held) held->Release(false);
        if (TouchArea* topmost = Canvas::TouchAreaAt(touch.position)) topmost->Press(touch);
    } else if (held && touch.phase == TouchPhase::Moved) {
        held->OnDrag(touch.position);
    } else if (held) {
        // No click through a popup that opened meanwhile.
        held->Release(touch.phase == TouchPhase::Ended && Canvas::TouchAreaAt(touch.position) == held);
    }
}

void TouchArea::Press(const Touch& touch) {
    // A second finger on an area that is already held is ignored.
    if (!interactable || IsPressed()) return;
    finger = touch.finger;
    PerRun<PressedAreas>().all.push_back(this);
    OnPressed.Raise();
    // A handler of OnPressed may have released the area, for instance by making it not
    // interactable.
    if (IsPressed()) OnPress(touch.position);
}

void TouchArea::Release(bool clicked) {
    // Clearing the finger first makes a nested Release from a handler do nothing.
    if (!std::exchange(finger, std::nullopt)) return;
    std::erase(PerRun<PressedAreas>().all, this);
    OnReleased.Raise();
    OnRelease(clicked);
}

void TouchArea::SetInteractable(bool value) {
    interactable = value;
    if (!interactable) Release(false);
}

bool TouchArea::Covers(Vec2 screenPoint) const {
    const Vec3 scale = GetTransform().Scale();
    // A scale of zero has no inverse, which ScreenToLocal needs.
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    const Rect& rect = GetRectTransform().LocalRect();
    // The corner moves out by one padding and the size grows by two, so opposite sides gain
    // equally.
    const Rect padded{rect.position - touchPadding, rect.size + 2.0f * touchPadding};
    return padded.Contains(GetRectTransform().ScreenToLocal(screenPoint));
}

bool TouchArea::IsReachable() const {
    // Runs the same search as a real touch at the centre, so an area lying on top makes this
    // false.
    return interactable && Canvas::TouchAreaAt(ScreenPoint()) == this;
}

bool TouchArea::IsOnShownCanvas() const {
    const auto* canvas = Object().GetComponentInParents<Canvas>();
    return canvas && canvas->IsActiveAndEnabled();
}

} // namespace Engine
