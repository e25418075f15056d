/*
 * Remembers where the object has been and hands those points to Ribbon as knots. LateUpdate ages
 * the points, drops those that have expired and adds one when the object has moved far enough;
 * Trace turns ages into places along the ramps.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float ShortestStep = 0.05f; ///< Metres between points.
constexpr std::size_t MostPoints = 64;

} // namespace

void TrailRenderer::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields("time", time, AtLeast(0));
    fields("emitting", emitting);
}

void TrailRenderer::SetEmitting(bool value) {
    // Only the change from off to on clears; setting true again keeps the trail.
    if (value && !emitting) Clear();
    emitting = value;
}

void TrailRenderer::OnDisable() {
    Ribbon::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    for (Point& point : points) point.age += Time::Delta();
    // The newest point expires last, so once it has, the others have too.
    if (!points.empty() && points.back().age >= time) Clear();
    while (points.size() == MostPoints || (points.size() > 1 && points[1].age >= time)) points.erase(points.begin());

    // Points have aged and expired by now, so a trail that no longer emits still fades.
    if (!emitting || time <= 0.0f) return;
    const Vec3 position = GetTransform().Position();
    points.reserve(MostPoints);
    // A slow object adds no point until it has moved this far, which saves the limited number of
    // points.
    if (points.empty() || Distance(points.back().position, position) >= ShortestStep)
        points.push_back({position, 0.0f});
}

bool TrailRenderer::Trace(std::vector<Knot>& knots) const {
    if (points.size() < 2 || time <= 0.0f) return false;
    for (const Point& point : points) {
        // With a time of 0.2, an age of 0.05 gives 0.25 along and a u of 0.75.
        const float along = Clamp01(point.age / time);
        knots.push_back({point.position, along, 1.0f - along});
    }
    // Puts the tail where the age would be exactly `time`: ages 0.25 and 0.15 with a time of 0.2
    // place it halfway between the two points.
    knots[0].position = Lerp(points[0].position, points[1].position, InverseLerp(points[0].age, points[1].age, time));
    return false;
}

} // namespace Engine
