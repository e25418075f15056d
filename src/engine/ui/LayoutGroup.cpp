/*
 * Gives child rectangles their size and place in rows, columns or grids, gathered into one pass
 * instead of done at each change. Invalidate marks an enabled group stale and queues it;
 * RebuildAll walks the queue and has stale groups collect their active children as items, which
 * the subclass's Arrange receives with the room inside the padding. Arrange writes its results
 * through RectTransform::Cover, and rectangles that change size there can queue more groups during
 * the same walk.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/content/Fields.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Engine {
namespace {

struct StaleGroups {
    std::vector<Ref<LayoutGroup>> queue;
};

} // namespace

void LayoutGroup::Describe(Fields& fields) {
    fields("align", align);
    fields("spacing", spacing);
    fields("padding", padding);
}

/// Arranging a group may resize the groups inside it, which then join the queue.
void LayoutGroup::RebuildAll() {
    auto& queue = PerRun<StaleGroups>().queue;
    // By index, because arranging can append to the queue and move its storage, which would break
    // an iterator.
    for (std::size_t index = 0; index < queue.size(); ++index) {
        if (LayoutGroup* group = queue[index]; group && group->stale) group->ArrangeChildren();
    }
    queue.clear();
}

void LayoutGroup::Rebuild() {
    // This flushes the whole queue, so other stale groups are arranged as well.
    Invalidate();
    RebuildAll();
}

void LayoutGroup::Invalidate() {
    // A disabled group does not turn stale, which leaves OnEnable free to queue it later. A stale
    // one is already queued and is not added twice.
    if (IsEnabled() && !std::exchange(stale, true)) PerRun<StaleGroups>().queue.emplace_back(this);
}

void LayoutGroup::ArrangeChildren() {
    // A copy, since LocalRect refers to the live rectangle and would otherwise compare equal to
    // itself below.
    const Rect was = GetRectTransform().LocalRect();
    ArrangeOnce();
    if (GetRectTransform().LocalRect() != was) ArrangeOnce(); // It made room for its children, or gave some back.
    // Cleared last: children that change size while being placed invalidate this group, and the
    // flag keeps that from queueing it again.
    stale = false;
}

void LayoutGroup::ArrangeOnce() {
    items.clear();
    for (const Transform* child : GetTransform().Children()) {
        auto* rect = child->GetComponent<RectTransform>();
        if (rect && child->Object().IsActive()) AddItem(*rect);
    }
    const Rect& own = GetRectTransform().LocalRect();
    const Vec2 before(padding.x, padding.y);
    const Vec2 after(padding.z, padding.w);
    // The subclasses count on at least one child: they subtract one from the count or use it as an
    // upper bound. With padding (10, 20, 30, 40), a 200 by 100 group leaves a room of 160 by 40.
    if (!items.empty()) Arrange(items, {own.position + before, own.size - before - after});
}

void LayoutGroup::AddItem(RectTransform& child) {
    Item item{&child, child.LocalRect().size};
    if (auto* text = child.GetComponent<Text>(); text && text->Hugs()) {
        item.size.x = text->NaturalWidth();
        item.yields = true;
    }
    if (const auto* element = child.GetComponent<LayoutElement>()) {
        if (element->IgnoresLayout()) return;
        const Vec2 preferred = element->PreferredSize();
        // Chosen side by side: a preferred (-1, 40) on a child of 120 by 30 gives 120 by 40.
        item.size = glm::mix(preferred, item.size, glm::lessThan(preferred, Vec2(0.0f)));
        item.flexible = element->Flexible();
    }
    items.push_back(item);
}

void LineLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("stretchChildren", stretchChildren);
    fields("fits", fits);
}

/// Shares out what is spare, takes back what is missing, and gives the length of the line.
float LineLayoutGroup::FitLengths(std::span<Item> children, float available) const {
    // With a room of 300, gaps of 10, one fixed child of 100 and two flexible ones of shares 1 and
    // 2, 180 is spare and they get 60 and 120.
    const float gaps = Spacing()[axis] * static_cast<float>(children.size() - 1);
    float spare = available - gaps;
    float shares = 0.0f;
    float yielding = 0.0f;
    for (const Item& child : children) {
        shares += child.flexible;
        // The present length of a flexible child is not counted, as it is replaced below.
        if (child.flexible <= 0.0f) spare -= child.size[axis];
        if (child.yields && axis == 0) yielding += child.size.x;
    }

    float length = gaps;
    for (Item& child : children) {
        if (child.flexible > 0.0f) {
            child.size[axis] = std::max(spare, 0.0f) * child.flexible / shares;
        } else if (child.yields && yielding > 0.0f) {
            // In a room of 200 without gaps, a text of 150 beside a fixed 100 lacks 50 and shrinks
            // to 100. The clamp stops it from growing when there is room to spare.
            child.size.x *= Clamp01(1.0f + spare / yielding);
        }
        length += child.size[axis];
    }
    return length;
}

void LineLayoutGroup::Arrange(std::span<Item> children, const Rect& room) {
    const float length = FitLengths(children, room.size[axis]);
    if (fits) {
        Vec2 size = fits->Size();
        // When this resizes the group itself, ArrangeChildren runs a second pass with the new
        // room.
        size[axis] += length - room.size[axis];
        fits->SetSize(size);
    }
    const float start = Aligned(Vec2(length), room)[axis];
    float used = 0.0f;
    for (Item& child : children) {
        if (stretchChildren) child.size[1 - axis] = room.size[1 - axis];
        Vec2 position = Aligned(child.size, room);
        // The y axis points up, so a column counts down from its far end: heights 30 and 50 with a
        // gap of 10 start at 60 and 0.
        position[axis] = start + (axis == 0 ? used : length - used - child.size.y);
        child.rect->Cover({position, child.size});
        used += child.size[axis] + Spacing()[axis];
    }
}

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize, AtLeast(0));
    fields("columns", columns, AtLeast(0));
}

void GridLayoutGroup::Arrange(std::span<Item> children, const Rect& room) {
    const Vec2 pitch = cellSize + Spacing();
    const int count = static_cast<int>(children.size());
    // One more gap is added to the width because the last cell has none after it: cells of 160
    // with gaps of 10 in 500 give 510 / 170 = 3. Capping at the count lets a short single row be
    // aligned by its real width.
    const int across = std::clamp(columns > 0 ? columns : FloorToInt((room.size.x + Spacing().x) / pitch.x), 1, count);
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = (count + across - 1) / across;
    const Vec2 origin = Aligned(Vec2(across, rows) * pitch - Spacing(), room);
    for (int index = 0; const Item& child : children) {
        child.rect->Cover({origin + Vec2(index % across, rows - 1 - index / across) * pitch, cellSize});
        ++index;
    }
}

} // namespace Engine
