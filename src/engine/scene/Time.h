#pragma once

#include <cstdint>

/// The game's clock, in seconds. "Scaled" time runs at `Scale()` times the real speed.
namespace Engine::Time {

inline constexpr float FixedDelta = 1.0f / 60.0f; ///< The length of a physics step.

float Now();         ///< Scaled, since the start.
double PreciseNow(); ///< The same, without the rounding that hours of play bring to a float.
float UnscaledNow();
float Delta(); ///< Scaled length of this frame; within a physics step, of the step.
float UnscaledDelta();
std::uint64_t FrameCount();

float Scale();
void SetScale(float scale);

// For the runtime.
void BeginFrame(float realSeconds);
bool BeginPhysicsStep(); ///< False once this frame's steps are used up.

} // namespace Engine::Time
