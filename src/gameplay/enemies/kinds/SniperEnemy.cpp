/*
 * Aims with a laser that is refitted on each update of the aim and fires in two steps: the shot
 * timer turns the laser red and triggers the clip, and the bullet leaves on the clip's `Hit`. The
 * laser goes on and off with the aim, and already goes off with the shot.
 */
#include "gameplay/enemies/kinds/SniperEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "gameplay/enemies/EnemySounds.h"

namespace Skyhaul {

using namespace Engine;

void SniperEnemy::Describe(Fields& fields) {
    RangeEnemy::Describe(fields);
    fields("laserTransform", laserTransform);
    fields("laserRenderer", laserRenderer);
    fields("alertColor", alertColor);
    fields("redColor", redColor);
    fields("targetLayerMask", targetLayerMask);
    fields("widthLaser", widthLaser, AtLeast(0));
    fields("maxDistanceLaser", maxDistanceLaser, AtLeast(0));
}

void SniperEnemy::SetAiming(bool value) {
    RangeEnemy::SetAiming(value);
    laserRenderer->Object().SetActive(value);
    if (!value) return;
    SetLaserColor(alertColor);
    // Fitted at once, or the laser could first show with the place and length of the last aim.
    UpdateAiming();
}

void SniperEnemy::UpdateAiming() {
    const Vec3 origin = shootPoint->Position();
    const Vec3 forward = GetTransform().Forward();
    const auto hit = Physics::Raycast(origin, forward, maxDistanceLaser, targetLayerMask, QueryTriggers::Include);
    const float length = hit ? hit->distance : maxDistanceLaser;
    // The beam stretches about its middle: a hit at 8 metres puts its centre 4 metres ahead and
    // its length at 8.
    laserTransform->SetPosition(origin + forward * (length / 2.0f));
    laserTransform->SetLocalScale({widthLaser, widthLaser, length});
}

void SniperEnemy::AttackPlayer() {
    animatorRef->SetTrigger(ANIMATOR_SHOOT_HASH);
    SetLaserColor(redColor);
}

void SniperEnemy::OnAnimatorCallback(EnemyCallbackType type) {
    RangeEnemy::OnAnimatorCallback(type);
    if (type != EnemyCallbackType::Hit || !isAiming) return;
    // Aimed at the hero himself, while the laser follows the body's forward, so the two can differ
    // while he is still turning.
    FireBullet(LevelDirectionToPlayer());
    laserRenderer->Object().SetActive(false);
    PlayEnemySound(GameSounds().sniperRifleShots);
}

void SniperEnemy::SetLaserColor(const Color& color) {
    laserRenderer->OwnMaterial()->SetColor(Property::Tint, color);
}

} // namespace Skyhaul
