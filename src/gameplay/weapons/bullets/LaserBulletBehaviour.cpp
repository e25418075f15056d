/*
 * Adds a trail to the base bullet and clears it at launch, on a hit and at an obstacle. Subclasses
 * that override these steps call up to here to keep that.
 */
#include "gameplay/weapons/bullets/LaserBulletBehaviour.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/TrailRenderer.h"

namespace Skyhaul {

void LaserBulletBehaviour::Describe(Engine::Fields& fields) {
    fields("trailRenderer", trailRenderer);
}

void LaserBulletBehaviour::Initialise(float itsDamage, float itsSpeed, BaseEnemyBehaviour* target, bool pushModel,
                                      float autoDisableTime, bool disableOnHit, bool firedByPlayer) {
    BaseBulletBehaviour::Initialise(itsDamage, itsSpeed, target, pushModel, autoDisableTime, disableOnHit,
                                    firedByPlayer);
    // The pool has just moved the bullet to the muzzle, and an old trail would stretch there from
    // its last flight.
    trailRenderer->Clear();
}

void LaserBulletBehaviour::OnEnemyHitted(BaseEnemyBehaviour* /*enemy*/) {
    trailRenderer->Clear();
}

void LaserBulletBehaviour::OnObstacleHitted() {
    BaseBulletBehaviour::OnObstacleHitted();
    trailRenderer->Clear();
}

} // namespace Skyhaul
