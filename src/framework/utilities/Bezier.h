#pragma once

#include "engine/core/Math.h"

#include <span>

namespace Orvelle::Bezier {

// `t` is held to 0 to 1.
Engine::Vec3 EvaluateQuadratic(Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 c, float t);
Engine::Vec3 EvaluateCubic(Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 c, Engine::Vec3 d, float t);

/// The mean of the chord and the control polygon.
float AproximateLength(Engine::Vec3 p0, Engine::Vec3 p1, Engine::Vec3 p2, Engine::Vec3 p3);
float AproximateLength(std::span<const Engine::Vec3> points); ///< Of the first four; throws with fewer.

} // namespace Orvelle::Bezier
