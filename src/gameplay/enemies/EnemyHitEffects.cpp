/*
 * Shows a landed hit in three independent ways: a brief glow on the body, a burst of blood and a
 * floating damage number. Only the glow keeps state between calls: the time of the last flash, the
 * property block and the running tween. The other two are static and take all they need as
 * arguments.
 */
#include "gameplay/enemies/EnemyHitEffects.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Time.h"
#include "framework/effects/FloatingTextController.h"
#include "framework/effects/ParticlesController.h"
#include "framework/tween/SceneTweens.h"
#include "gameplay/enemies/EnemyStats.h"

namespace Skyhaul {

using namespace Engine;

namespace {

constexpr Color HIT_OVERLAY_COLOR{0.6f, 0.6f, 0.6f, 1.0f};
constexpr Color NoOverlay{0.0f, 0.0f, 0.0f, 1.0f};
constexpr int SHADER_HIT_SHINE_COLOR_HASH = Property::Emission;
constexpr int BLOOD_HIT_PARTICLE_HASH = HashOf("Blood Hit");
constexpr float FlashInterval = 0.11f; ///< Unscaled seconds.
constexpr float FlashSeconds = 0.32f;

} // namespace

void EnemyHitEffects::Describe(Fields& fields) {
    fields("skinnedMeshRenderer", skinnedMeshRenderer);
}

void EnemyHitEffects::Flash() {
    // After a flash at 5.00 a hit at 5.08 returns here, and one at 5.12 flashes again, while the
    // first is still fading.
    if (Time::UnscaledNow() - lastHitShineTime < FlashInterval) return;
    lastHitShineTime = Time::UnscaledNow();
    // The old fade would otherwise go on writing the same colour against the new one.
    Orvelle::KillActive(hitShineTweenCase);
    skinnedMeshRenderer->GetPropertyBlock(hitShinePropertyBlock);
    hitShinePropertyBlock.SetColor(SHADER_HIT_SHINE_COLOR_HASH, HIT_OVERLAY_COLOR);
    skinnedMeshRenderer->SetPropertyBlock(hitShinePropertyBlock);
    hitShineTweenCase = Orvelle::DOPropertyBlockColor(*skinnedMeshRenderer, SHADER_HIT_SHINE_COLOR_HASH,
                                                      hitShinePropertyBlock, NoOverlay, FlashSeconds);
}

void EnemyHitEffects::SprayBlood(const Vec3& position, const Vec3& direction) {
    Orvelle::ParticlesController::PlayParticle(BLOOD_HIT_PARTICLE_HASH)
        ->SetPosition(position)
        ->SetRotation(LookRotation(Normalized(direction)));
}

void EnemyHitEffects::ShowNumber(float damage, const Transform& enemy, const EnemyStats& stats) {
    // This scatter lies along the world's axes, whereas the forward offset below follows the
    // enemy's facing.
    const Vec3 offset{Random::Range(-0.5f, 0.5f), stats.HitTextOffsetY(), Random::Range(-0.4f, 0.4f)};
    const Vec3 position = enemy.Position() + enemy.Forward() * stats.HitTextOffsetForward() + offset;
    Orvelle::FloatingTextController::SpawnFloatingText("Hit", Orvelle::FloatingTextController::DamageText(damage),
                                                       position);
}

} // namespace Skyhaul
