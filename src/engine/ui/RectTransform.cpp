/*
 * Keeps a rectangle in step with its parent's and with a transform that other code may move. The
 * setters go through Change, which adopts any outside move, stores the value and calls Place.
 * Place positions the transform and recomputes the rectangle; if that differs, it goes on to the
 * child rectangles and invalidates the layout groups concerned. LateUpdate catches moves and new
 * parents that came through the transform, by comparing with placedAt and knownParent.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/Fields.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* own = object.GetComponent<RectTransform>()) return *own;
    auto filling = std::make_unique<RectTransform>();
    filling->anchorMin = Vec2(0.0f);
    filling->anchorMax = Vec2(1.0f);
    return static_cast<RectTransform&>(object.AddComponent(std::move(filling)));
}

void RectTransform::Describe(Fields& fields) {
    // Read first, so that the separate anchor and pivot fields can override parts of the named
    // anchor.
    if (const auto name = fields.Take("anchor")) {
        Anchor anchor;
        Read(*name, anchor);
        anchorMin = anchor.min;
        anchorMax = anchor.max;
        pivot = anchor.Point();
    }
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("pivot", pivot);
    fields("size", size);

    Vec2 position = anchoredPosition;
    fields("position", position);
    anchoredPosition = {position, 0.0f};

    std::optional<Vec4> margin;
    fields("margin", margin);
    // Applied last, since it depends on the anchors and pivot and replaces size and position along
    // stretched axes.
    if (margin) ApplyMargin(*margin);
}

/// Left, bottom, right and top; only along an axis that stretches.
void RectTransform::ApplyMargin(const Vec4& margin) {
    for (int axis = 0; axis < 2; ++axis) {
        if (anchorMin[axis] == anchorMax[axis]) continue;
        // Margins of 10 and 30 with a pivot of 0.5 give size -40 and position -10; in a parent 200
        // wide the rectangle is then 160 wide and starts 10 from the left.
        size[axis] = -(margin[axis] + margin[axis + 2]);
        anchoredPosition[axis] = margin[axis] + size[axis] * pivot[axis];
    }
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Change(anchorMin, min);
    Change(anchorMax, max);
}

Vec3 RectTransform::AnchoredPosition3D() const {
    // After an outside move the offset is worked out from the transform, without storing it.
    return TransformPosition() == placedAt ? anchoredPosition : TransformPosition() - AnchorPoint(Frame());
}

void RectTransform::Cover(const Rect& area) {
    // Written directly, so that the call below places everything once. With the anchors together,
    // the size is the whole size, and the position runs from the parent's centre to the pivot.
    anchorMin = anchorMax = Vec2(0.5f);
    size = area.size;
    SetAnchoredPosition(area.position + area.size * pivot - Frame().Center());
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::ScreenPoint() const {
    return Vec2(GetTransform().TransformPoint({rect.Center(), 0.0f})) * Canvas::PixelsPerUnit();
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return GetTransform().InverseTransformPoint({screenPoint / Canvas::PixelsPerUnit(), 0.0f});
}

void RectTransform::InvalidateParentLayout() {
    // Both groups need it after a change of parent: the old one closes the gap and the new one
    // makes room.
    if (knownGroup) knownGroup->Invalidate();
    knownParent = GetTransform().Parent();
    knownGroup = knownParent ? knownParent->GetComponent<LayoutGroup>() : nullptr;
    if (knownGroup) knownGroup->Invalidate();
}

void RectTransform::LateUpdate() {
    // A move alone needs no Place, as the rectangle is measured from the pivot and stays the same.
    if (TransformPosition() != placedAt) AdoptOutsideMove();
    if (GetTransform().Parent() == knownParent) return;
    Place();
    InvalidateParentLayout();
}

const Vec3& RectTransform::TransformPosition() const {
    return GetTransform().LocalPosition();
}

Rect RectTransform::Frame() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->rect : Rect{};
}

Vec3 RectTransform::AnchorPoint(const Rect& frame) const {
    // Anchors at 0 and 1 with a pivot of 0.25 give a point 50 into a frame 200 wide.
    return {frame.position + frame.size * glm::mix(anchorMin, anchorMax, pivot), 0.0f};
}

void RectTransform::AdoptOutsideMove() {
    anchoredPosition = AnchoredPosition3D();
    placedAt = TransformPosition();
}

void RectTransform::Place() {
    // Must come first, or the position set below would overwrite a move made from outside.
    AdoptOutsideMove();
    const Rect frame = Frame();
    placedAt = AnchorPoint(frame) + anchoredPosition;
    GetTransform().SetLocalPosition(placedAt);

    // Margins wider than the parent leave an empty rectangle, not a negative one.
    const Vec2 extent = glm::max(frame.size * (anchorMax - anchorMin) + size, 0.0f);
    const Rect covered{-pivot * extent, extent};
    // The new rectangle has to be stored before the children are placed, because they read it
    // through Frame. An unchanged one ends the descent here, and a mere shift does not disturb the
    // layout groups.
    if (std::exchange(rect, covered) == covered) return;

    for (const Transform* child : GetTransform().Children()) {
        if (auto* childRect = child->GetComponent<RectTransform>()) childRect->Place();
    }
    if (auto* group = GetComponent<LayoutGroup>()) group->Invalidate();
    if (knownGroup) knownGroup->Invalidate();
}

} // namespace Engine
