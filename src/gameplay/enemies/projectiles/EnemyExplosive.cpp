/*
 * Warns of a blast with a sphere that grows and changes colour, then carries the blast out. A
 * subclass calls `ShowDangerSphere` when its flight begins and `Explode` when it is over. Two
 * tweens drive the sphere, and switching the object off stops them through `OnDisable`.
 */
#include "gameplay/enemies/projectiles/EnemyExplosive.h"

#include "engine/content/Fields.h"
#include "engine/render/Renderer.h"
#include "framework/effects/ParticlesController.h"
#include "framework/tween/SceneTweens.h"
#include "framework/tween/TransformTweens.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/enemies/EnemySounds.h"

namespace Skyhaul {

using namespace Engine;

namespace {

constexpr int explosionParticleHash = HashOf("Bomber Explosion");
constexpr int explosionDecalParticleHash = HashOf("Bomber Explosion Decal");

} // namespace

void EnemyExplosive::Describe(Fields& fields) {
    fields("sphereRenderer", sphereRenderer);
    fields("explosionRadius", explosionRadius, AtLeast(0));
    fields("startColor", startColor);
    fields("endColor", endColor);
    fields("easing", easing);
}

void EnemyExplosive::ShowDangerSphere(float colorSeconds, float growSeconds) {
    sphereRenderer->Object().SetActive(true);
    // A reused sphere still has the size and colour of its last flight, so both are set back
    // before the tweens start.
    sphereRenderer->GetTransform().SetLocalScale(Zero);
    const Asset<Material>& material = sphereRenderer->OwnMaterial();
    material->SetColor(Property::Tint, startColor);
    colorCase = Orvelle::DOColor(material, Property::Tint, endColor, colorSeconds)->SetEasing(easing);
    // The scale is the blast's diameter, as the sphere measures one metre: a radius of 3 gives a
    // scale of 6.
    scaleCase = Orvelle::DOScale(*sphereRenderer, 2.0f * explosionRadius, growSeconds)->SetEasing(easing);
}

void EnemyExplosive::OnDisable() {
    // Left running, the tweens could still be changing the sphere when the object is used again.
    Orvelle::KillActive(colorCase);
    Orvelle::KillActive(scaleCase);
}

void EnemyExplosive::Explode(float damage) {
    const Vec3 position = GetTransform().Position();
    Orvelle::ParticlesController::PlayParticle(explosionParticleHash)->SetPosition(position);
    Orvelle::ParticlesController::PlayParticle(explosionDecalParticleHash)
        ->SetPosition(position)
        ->SetScale(Vec3(explosionRadius))
        ->SetRotation(Euler(-90.0f, 0.0f, 0.0f));
    Object().SetActive(false);

    CharacterBehaviour& hero = *CharacterBehaviour::Instance();
    // Measured to the hero's own position, height included. A hero exactly on the edge is hurt,
    // and cover in between makes no difference.
    if (Distance(hero.GetTransform().Position(), position) <= explosionRadius) hero.TakeDamage(damage);
    PlayEnemySound(GameSounds().grenadeExplosion);
}

} // namespace Skyhaul
