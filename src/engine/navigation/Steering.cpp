#include "engine/navigation/Steering.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float LookAhead = 1.2f; ///< Metres between two footprints at which a walker begins to give way.
constexpr float Sidestep = 1.5f;  ///< Weights against the heading, which weighs 1.
constexpr float Separation = 3.0f;
constexpr float LeastHeadway = 0.25f;
constexpr float BrakingShare = 0.75f; ///< Of the acceleration; the rest makes up for the length of a frame.

} // namespace

Vec2 SteerAround(const Footprint& walker, const Vec2& heading, std::span<const Footprint> crowd) {
    const Vec2 right(heading.y, -heading.x);
    Vec2 course = heading;
    for (const Footprint& other : crowd) {
        const Vec2 offset = other.center - walker.center;
        const float room = walker.radius + other.radius;
        const float distance = glm::length(offset);
        if (other.owner == walker.owner || distance == 0.0f || distance > room + LookAhead) continue;

        const float aside = glm::dot(offset, right);
        if (glm::dot(offset, heading) > 0.0f && std::abs(aside) < room) {
            const float urgency = std::min(1.0f, 1.0f - (distance - room) / LookAhead);
            const float side = aside > 0.0f ? -1.0f : 1.0f;
            course += right * (side * Sidestep * urgency * std::sqrt(1.0f - std::abs(aside) / room));
        }
        if (distance < room) course -= offset / distance * (Separation * (1.0f - distance / room));
    }
    course /= std::max(1.0f, glm::length(course));
    course += heading * std::max(0.0f, LeastHeadway - glm::dot(course, heading));
    return course / std::max(1.0f, glm::length(course));
}

float BrakingSpeed(float distance, float acceleration) {
    return std::sqrt(2.0f * BrakingShare * acceleration * std::max(0.0f, distance));
}

} // namespace Engine
