#pragma once

#include "engine/ui/Anchor.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace Engine {

/// Places its active children. It does so at the end of a frame in which they, or its own size, changed.
class LayoutGroup : public Widget {
public:
    /// Arranges every group that is out of date.
    static void RebuildAll();

    /// Arranges the children now, so that their positions can be read.
    void Rebuild();
    void Invalidate();

    void Describe(Fields& fields) override;

protected:
    struct Item {
        RectTransform* rect;
        Vec2 size;
        float flexible = 0.0f;
        bool yields = false; ///< Gives up width when a row is too long.
    };

    /// Where something of that size goes within `room`.
    Vec2 Aligned(Vec2 size, const Rect& room) const { return room.position + (room.size - size) * align.Point(); }
    Vec2 Spacing() const { return spacing; }

private:
    virtual void Arrange(std::span<Item> children, const Rect& room) = 0;

    void OnEnable() override { Invalidate(); }
    void ArrangeChildren();
    void ArrangeOnce();
    void AddItem(RectTransform& child);

    Anchor align;
    Vec2 spacing{0.0f};
    Vec4 padding{0.0f}; ///< Left, bottom, right and top.
    std::vector<Item> items;
    bool stale = false;
};

/// Children one after another, each at its own size.
class LineLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

protected:
    explicit LineLayoutGroup(int itsAxis) : axis(itsAxis) {}

private:
    void Arrange(std::span<Item> children, const Rect& room) override;
    float FitLengths(std::span<Item> children, float available) const;

    int axis;
    bool stretchChildren = false; ///< Across the line: to the height of a row, or the width of a column.
    Ref<RectTransform> fits;      ///< Grows or shrinks along the line by as much as the line leaves spare or lacks.
};

/// A row, from the left.
class HorizontalLayoutGroup final : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

/// A column, from the top.
class VerticalLayoutGroup final : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

/// Rows of equal cells, from the top left.
class GridLayoutGroup final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

private:
    void Arrange(std::span<Item> children, const Rect& room) override;

    Vec2 cellSize{160.0f};
    int columns = 0; ///< 0 is as many as fit.
};

} // namespace Engine
