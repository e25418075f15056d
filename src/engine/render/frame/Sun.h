#pragma once

#include "engine/render/View.h"

/// The one light. Its shadow map lies flat on the ground and stores heights, so level ground never shadows itself and
/// shadows start right at the feet.
namespace Engine::Sun {

/// Towards the sun: 50 degrees high, behind the play camera and 38 degrees to its left.
inline const Vec3 Direction{-0.3957f, 0.7660f, -0.5065f};

inline constexpr int ShadowMapWidth = 512;
inline constexpr int ShadowMapHeight = 896;

/// From the world to the shadow map's clip space, fitted to the ground that `view` shows.
Mat4 FitShadowMap(const View& view);

/// The box around `caster` and the shadow that it throws.
BoundingBox WithShadow(const BoundingBox& caster);

} // namespace Engine::Sun
