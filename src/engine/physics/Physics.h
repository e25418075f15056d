#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <span>

namespace Engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point = Zero;
    Vec3 normal = Zero;
    float distance = 0.0f;
};

enum class QueryTriggers { Include, Ignore };

/// Queries see the transforms as they are at the call, and allocate nothing.
namespace Physics {

/// The first collider along the ray. One that the ray starts inside is passed over.
std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layers,
                                  QueryTriggers triggers = QueryTriggers::Include);

/// The part of `buffer` filled with the colliders in the volume, triggers too. They come nearest first, by their
/// centres, so a full buffer leaves out the farthest.
std::span<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask layers, std::span<Collider*> buffer);
/// The same for an axis-aligned box.
std::span<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents, LayerMask layers,
                                std::span<Collider*> buffer);

bool LayersTouch(int first, int second);
/// Overrides `physics.json` for the rest of the run. Bodies that are already falling keep to the old rule.
void IgnoreLayerCollision(int first, int second, bool ignore = true);

// For the runtime: before and after the components' `FixedUpdate`.
void BeginStep();
void FinishStep();

} // namespace Physics

void RegisterPhysicsComponents();

} // namespace Engine
