#pragma once

#include "engine/core/Ref.h"
#include "engine/render/PropertyBlock.h"
#include "framework/tween/TweenCase.h"

namespace Engine {
class SkinnedMeshRenderer;
class Transform;
} // namespace Engine

namespace Skyhaul {

class EnemyStats;

/// What shows that a hit landed on an enemy.
class EnemyHitEffects {
public:
    void Describe(Engine::Fields& fields);

    void Flash(); ///< Hits in quick succession share one, or rapid fire would leave the body plain white.
    static void SprayBlood(const Engine::Vec3& position, const Engine::Vec3& direction);
    static void ShowNumber(float damage, const Engine::Transform& enemy, const EnemyStats& stats);

private:
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    float lastHitShineTime = 0.0f; ///< Unscaled.
    Engine::PropertyBlock hitShinePropertyBlock;
    Orvelle::TweenHandle hitShineTweenCase;
};

} // namespace Skyhaul
