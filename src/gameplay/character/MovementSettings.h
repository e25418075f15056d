#pragma once

#include "framework/utilities/Duo.h"

namespace Engine {
class Fields;
}

namespace Skyhaul {

/// How the hero moves, on foot or on a vehicle.
struct MovementSettings {
    void Describe(Engine::Fields& fields);

    float RotationSpeed = 0.0f;            ///< Share of the remaining turn made per second.
    float MoveSpeed = 0.0f;                ///< Metres a second at full deflection.
    float Acceleration = 0.0f;             ///< Metres a second, per second.
    Orvelle::DuoFloat AnimationMultiplier; ///< Speed of the run clip, from a crawl to full speed.
};

} // namespace Skyhaul
