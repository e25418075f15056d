/*
 * Paints trees of widgets and finds the one under a touch. Enabled screen canvases stand in a list
 * shared for the run, topmost first, which both the touch search and the fitting to the screen
 * walk. Painting goes down a tree from parent to child, and the touch search goes through it in
 * the opposite order, so what is seen on top is asked first.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/ui/TouchArea.h"

#include <algorithm>

namespace Engine {
namespace {

struct ScreenCanvases {
    std::vector<Canvas*> topmostFirst; ///< The enabled ones.
    int created = 0;
};

// A nested canvas stops the walk, since it paints its own branch and, in screen space, has its own
// place in the list.
bool BelongsToParentCanvas(const Transform& child) {
    return child.Object().IsActiveInHierarchy() && !child.GetComponent<Canvas>();
}

template <class F>
void ForEachWidget(const Transform& node, const F& visit) {
    node.Object().ForEachComponent([&](Component& component) {
        if (auto* widget = dynamic_cast<Widget*>(&component); widget && widget->IsEnabled()) visit(*widget);
    });
}

// The painter is taken by value, so what Prepare does to it reaches this object and its
// descendants but not its siblings. All widgets of the object prepare before the first one paints,
// so their order on the object does not limit what a tint covers.
void PaintBranch(const Transform& node, Painter painter) {
    ForEachWidget(node, [&](const Widget& widget) { widget.Prepare(painter); });
    if (painter.IsInvisible()) return;
    painter.SetSpace(node.LocalToWorld());
    ForEachWidget(node, [&](Widget& widget) { widget.Paint(painter); });
    for (const Transform* child : node.Children()) {
        if (BelongsToParentCanvas(*child)) PaintBranch(*child, painter);
    }
}

// Last child first, and children before their parent: the reverse of PaintBranch.
TouchArea* TopmostInBranch(const Transform& node, Vec2 screenPoint) {
    for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child) {
        if (!BelongsToParentCanvas(**child)) continue;
        if (TouchArea* found = TopmostInBranch(**child, screenPoint)) return found;
    }
    auto* area = node.GetComponent<TouchArea>();
    return area && area->IsEnabled() && area->Covers(screenPoint) ? area : nullptr;
}

} // namespace

float Canvas::PixelsPerUnit() {
    // A screen of 1080 by 2400 fits 1 and 1.25 times; the smaller, 1, makes the canvas 1080 by
    // 2400 units. The floor of one pixel keeps the result above zero for FitToScreen to divide by.
    const Vec2 fit = glm::max(Screen::Size(), 1.0f) / ReferenceSize;
    return std::min(fit.x, fit.y);
}

TouchArea* Canvas::TouchAreaAt(Vec2 screenPoint) {
    for (const Canvas* canvas : PerRun<ScreenCanvases>().topmostFirst) {
        if (TouchArea* found = TopmostInBranch(canvas->GetTransform(), screenPoint)) return found;
    }
    return nullptr;
}

void Canvas::FitAllToScreen() {
    for (Canvas* canvas : PerRun<ScreenCanvases>().topmostFirst) canvas->FitToScreen();
}

void Canvas::SetSortOrder(int value) {
    const bool wasEnabled = IsEnabled();
    SetEnabled(false); // It takes its place among the others when it is enabled.
    sortOrder = value;
    SetEnabled(wasEnabled);
}

void Canvas::Describe(Fields& fields) {
    fields("space", space);
    fields("sortOrder", sortOrder);
    placement.Describe(fields);
}

void Canvas::OnCreate() {
    RectTransform& rect = GetRectTransform();
    serial = ++PerRun<ScreenCanvases>().created;
    // Under a parent rectangle the size belongs to the layout, so only an outermost screen canvas
    // follows the screen.
    fillsScreen = space == CanvasSpace::Screen && !rect.ParentRect();
    if (fillsScreen) rect.SetPivot(Vec2(0.0f));
    FitToScreen();
}

void Canvas::OnEnable() {
    SetShown(true);
    if (space == CanvasSpace::World) return;
    // FitAllToScreen reaches only enabled canvases, so the screen may have changed size since this
    // one was last fitted.
    FitToScreen();
    auto& canvases = PerRun<ScreenCanvases>().topmostFirst;
    // Keeps the list in falling order of rank: (1, 2), then (0, 3), then (0, 1). The rank must not
    // change while the canvas is listed.
    canvases.insert(std::ranges::upper_bound(canvases, Rank(), std::greater(), &Canvas::Rank), this);
}

void Canvas::OnDisable() {
    SetShown(false);
    std::erase(PerRun<ScreenCanvases>().topmostFirst, this);
}

void Canvas::FitToScreen() {
    if (!fillsScreen) return;
    const Vec2 size = Screen::Size() / PixelsPerUnit();
    if (GetRectTransform().Size() != size) GetRectTransform().SetSize(size);
}

void Canvas::Draw(DrawList& list) {
    PaintBranch(GetTransform(), space == CanvasSpace::Screen
                                    ? Painter::OnScreen(list, sortOrder, static_cast<float>(-serial))
                                    : Painter::InWorld(list, sortOrder, GetTransform(), placement));
}

} // namespace Engine
