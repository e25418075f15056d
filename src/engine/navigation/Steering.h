#pragma once

#include "engine/core/Math.h"

#include <span>

namespace Engine {

class NavMeshAgent;

/// The room a character takes up on the ground; x and z of game space are x and y here.
struct Footprint {
    Vec2 center{0.0f};
    float radius = 0.0f;
    const NavMeshAgent* owner = nullptr;
};

/// Bends a unit `heading` around the footprints in the way. The result is at most 1 long and always makes headway,
/// so a crowd slows a walker down but never holds it for good. `crowd` may contain the walker itself.
Vec2 SteerAround(const Footprint& walker, const Vec2& heading, std::span<const Footprint> crowd);

/// The fastest a walker may go and still come to rest within `distance`.
float BrakingSpeed(float distance, float acceleration);

} // namespace Engine
