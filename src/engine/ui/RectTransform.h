#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class LayoutGroup;

/// A rectangle hung inside its parent's. It drives the position of its object's transform, and follows when that is
/// moved or given another parent. On a screen canvas, world space is canvas units from the screen's bottom left.
class RectTransform final : public Component {
public:
    /// The object's own; when it has none, a new one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    /// The anchors are fractions of the parent's rectangle, (0, 0) at its bottom left.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vec2 value) { SetAnchors(anchorMin, value); }
    void SetAnchors(Vec2 min, Vec2 max);

    /// The point, in fractions of this rectangle, that is placed, turned and scaled about.
    void SetPivot(Vec2 value) { Change(pivot, value); }

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return AnchoredPosition3D(); }
    Vec3 AnchoredPosition3D() const;
    void SetAnchoredPosition(Vec2 value) { SetAnchoredPosition3D({value, AnchoredPosition3D().z}); }
    void SetAnchoredPosition3D(const Vec3& value) { Change(anchoredPosition, value); }

    /// The size beyond what the anchors span: the whole size when they meet.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { Change(size, value); }

    /// What it covers, measured from its pivot.
    const Rect& LocalRect() const { return rect; }
    /// Makes it cover `area`, which is measured from the parent's pivot, anchored to the parent's centre.
    void Cover(const Rect& area);

    RectTransform* ParentRect() const;
    /// Its centre in pixels, when it is on a screen canvas.
    Vec2 ScreenPoint() const;
    /// A pixel of the screen, measured from this rectangle's pivot.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    /// Has the layout group that it is in, if any, arrange its children again.
    void InvalidateParentLayout();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { Place(); }
    void OnEnable() override { InvalidateParentLayout(); }
    void OnDisable() override { InvalidateParentLayout(); }
    void LateUpdate() override;

    template <class T>
    void Change(T& field, const T& value) {
        AdoptOutsideMove();
        field = value;
        Place();
    }

    const Vec3& TransformPosition() const;
    Rect Frame() const;
    Vec3 AnchorPoint(const Rect& frame) const;
    void ApplyMargin(const Vec4& margin);
    void AdoptOutsideMove();
    void Place();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec3 anchoredPosition = Zero;
    Vec2 size{0.0f};

    Rect rect;
    Vec3 placedAt = Zero; ///< A transform found anywhere else was moved from outside.
    const Transform* knownParent = nullptr;
    Ref<LayoutGroup> knownGroup;
};

} // namespace Engine
