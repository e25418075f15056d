/*
 * Keeps labels apart on the screen by handling them in rank order and comparing pixel rectangles.
 * Enabled labels sit in a list shared for the run, and PlaceAll walks it. For each one, Footprint
 * first takes back the previous lift and measures, Clearance finds the rise needed, and Rise
 * applies and records it. That record is what lets the next Settle restore the owner's position,
 * so lifts do not add up.
 */
#include "engine/ui/WorldLabel.h"

#include "engine/content/Fields.h"
#include "engine/core/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WorldText.h"

#include <algorithm>

namespace Engine {
namespace {

struct ShownLabels {
    std::vector<Ref<WorldLabel>> all; ///< In the order they were shown.
    // Kept from frame to frame, so that placing the labels allocates nothing once they have grown.
    std::vector<WorldLabel*> order;
    std::vector<Rect> placed;
};

// Strict comparisons: rectangles that only share an edge do not overlap, which lets Clearance stop
// exactly at another's top.
bool Overlap(const Rect& one, const Rect& other) {
    return glm::all(glm::lessThan(one.position, other.Max())) && glm::all(glm::lessThan(other.position, one.Max()));
}

Rect Inflated(const Rect& rect, float by) {
    return {rect.position - by, rect.size + 2.0f * by};
}

/// How far `rect` must rise to clear all of `placed`.
float Clearance(Rect rect, const std::vector<Rect>& placed) {
    const float start = rect.position.y;
    // `placed` is not sorted by height, so a move can run into a rectangle already passed, and the
    // scan repeats until nothing moves. With `rect` at 0 to 10 and others at 5 to 15 and 12 to 22,
    // it goes to 15, then 22. Each move is strictly upward, so the loop ends.
    for (bool moved = true; moved;) {
        moved = false;
        for (const Rect& other : placed) {
            if (!Overlap(rect, other)) continue;
            rect.position.y = other.Max().y;
            moved = true;
        }
    }
    return rect.position.y - start;
}

} // namespace

void WorldLabel::Describe(Fields& fields) {
    fields("rank", rank);
    fields("margin", margin);
    fields("extent", extent);
}

void WorldLabel::PlaceAll() {
    const Camera* camera = Camera::Main();
    auto& [shown, order, placed] = PerRun<ShownLabels>();
    // Null entries must go before the sort, which reads each label's rank.
    std::erase(shown, nullptr);
    if (!camera || shown.empty()) return;

    // By rank, and by the order shown within one: a stable sort would ask for a buffer every frame.
    order.clear();
    // The upper bound lies after equal ranks: ranks 1, 0, 1 come out as second, first, third.
    for (WorldLabel* label : shown)
        order.insert(std::ranges::upper_bound(order, label->rank, {}, &WorldLabel::rank), label);
    placed.clear();
    for (WorldLabel* label : order) {
        // A hidden label neither moves nor takes up room.
        if (!label->IsShown()) continue;
        Rect footprint = Inflated(label->Footprint(*camera), label->margin * Canvas::PixelsPerUnit());
        if (label->IsInWorld()) {
            const float rise = Clearance(footprint, placed);
            label->Rise(*camera, rise);
            footprint.position.y += rise;
        }
        // Stored after the rise, so later labels avoid where it ends up.
        placed.push_back(footprint);
    }
}

void WorldLabel::OnEnable() {
    canvas = Object().GetComponentInParents<Canvas>();
    // Remembered apart from the reference: a label whose canvas has gone counts as hidden, not as
    // one without a canvas.
    hasCanvas = static_cast<bool>(canvas);
    text = GetComponent<Text>();
    rect = GetComponent<RectTransform>();
    isWorldText = dynamic_cast<WorldText*>(text.Get()) != nullptr;
    PerRun<ShownLabels>().all.emplace_back(this);
}

void WorldLabel::OnDisable() {
    std::erase(PerRun<ShownLabels>().all, this);
    Settle();
}

void WorldLabel::Settle() {
    Transform& transform = GetTransform();
    // With a lift of 2 and `placedAt` at height 5, a label still at 5 returns to 3, while one its
    // owner moved to 4 stays at 4. The lift is zeroed either way, so a second call changes
    // nothing.
    if (transform.LocalPosition() == placedAt) transform.SetLocalPosition(placedAt - lift);
    lift = Zero;
}

bool WorldLabel::IsShown() {
    return !hasCanvas || (canvas && canvas->IsActiveAndEnabled());
}

bool WorldLabel::IsInWorld() {
    return !hasCanvas || (canvas && canvas->Space() == CanvasSpace::World);
}

Rect WorldLabel::Footprint(const Camera& camera) {
    Settle();
    Transform& transform = GetTransform();
    Rect local = text ? text->InkRect() : rect ? rect->LocalRect() : Rect{};
    local.position -= Vec2(extent.x, extent.y);
    local.size += Vec2(extent.x + extent.z, extent.y + extent.w);

    const float scale = isWorldText ? WorldText::MetresPerUnit : 1.0f;
    // Drawn square to the camera, however it is turned.
    const bool square = isWorldText && static_cast<const WorldText&>(*text).FacesCamera();
    const bool inWorld = IsInWorld();
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    // All four corners are needed, since a turned label can have any of them outermost.
    for (const Vec2 corner :
         {local.position, local.Max(), Vec2(local.position.x, local.Max().y), Vec2(local.Max().x, local.position.y)}) {
        const Vec3 point = square ? transform.Position() + camera.GetTransform().Rotation() * Vec3(corner * scale, 0.0f)
                                  : transform.TransformPoint({corner * scale, 0.0f});
        const Vec2 pixel = inWorld ? Vec2(camera.WorldToScreenPoint(point)) : Vec2(point) * Canvas::PixelsPerUnit();
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return {low, high - low};
}

void WorldLabel::Rise(const Camera& camera, float pixels) {
    Transform& transform = GetTransform();
    // Recorded even without a rise, so that Settle compares with this frame's position.
    placedAt = transform.LocalPosition();
    if (pixels <= 0.0f) return;
    const Vec3 screen = camera.WorldToScreenPoint(transform.Position());
    const Vec3 up = camera.ScreenToWorldPoint(screen + Vec3(0.0f, pixels, 0.0f)) - transform.Position();
    transform.SetPosition(transform.Position() + up);
    lift = transform.LocalPosition() - placedAt;
    // Read back instead of calculated, because Settle tests for exact equality.
    placedAt = transform.LocalPosition();
}

} // namespace Engine
