/*
 * Puts a charge between aiming and firing: GunUpdate starts it, shows its last moments, marks it
 * full and then tries to shoot on each step until the view is clear. Moving or losing the enemy
 * drops the charge, while merely facing away only pauses these steps. CancelCharge is the common
 * way back to idle, after a shot as well as after an interruption.
 */
#include "gameplay/weapons/TeslaGunBehaviour.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/weapons/bullets/TeslaBulletBehaviour.h"

namespace Skyhaul {
namespace {

constexpr float ChargeEffectTime = 0.5f; ///< The last seconds of a charge, in which it shows.

} // namespace

void TeslaGunBehaviour::Describe(Engine::Fields& fields) {
    BaseRangedWeaponBehaviour::Describe(fields);
    fields("lightningLoopParticle", lightningLoopParticle);
    fields("chargeDuration", chargeDuration, Engine::AtLeast(0));
    fields("targetsHitGoal", targetsHitGoal, Engine::AtLeast(0));
    fields("stunDuration", stunDuration, Engine::AtLeast(0));
}

Engine::Transform& TeslaGunBehaviour::Holder(const BaseCharacterGraphics& graphics) const {
    return graphics.TeslaHolderTransform();
}

void TeslaGunBehaviour::Initialise(CharacterBehaviour& hero) {
    BaseRangedWeaponBehaviour::Initialise(hero);
    lightningLoopParticle->SetActive(false);
}

void TeslaGunBehaviour::GunUpdate() {
    if (!CanShoot()) return HandleChargeCancellation();
    // The charge survives a failed aim, and since its end is a fixed moment, it goes on filling
    // while the hero turns.
    if (!TakeAim()) return;
    // _isCharging stays set once the charge is full; only CancelCharge clears it.
    if (!_isCharging && !_isCharged) StartCharging();
    // With a duration of 2, a charge begun at 10.0 shows its effect from 11.5 and can fire on the
    // first step after 12.0.
    if (_fullChargeTime >= Engine::Time::Now()) return HandleChargeInProgress();
    if (!_isCharged) CompleteCharge();
    // If the view is blocked, the full charge is kept and the next step tries again.
    ShootIfInSight();
}

void TeslaGunBehaviour::Shoot() {
    PlayRecoil(GetTransform(),
               {.distance = 0.25f, .outTime = chargeDuration * 0.3f, .backTime = chargeDuration * 0.6f});
    const float boltDamage = RollBulletDamage();
    const float speed = Data().BulletSpeed().Random();
    // Throws std::bad_cast if the pooled prefab is not a Tesla bullet.
    auto& bolt = dynamic_cast<TeslaBulletBehaviour&>(TakeBullet(Hero().GetTransform().Rotation()));
    bolt.Initialise(boltDamage, speed, Hero().ClosestEnemyBehaviour(), targetsHitGoal.Random(), stunDuration, true,
                    bulletDisableTime, false, true);
    // Makes the next bolt charge from nothing. ShootIfInSight then sets the cooldown, during which
    // CanShoot is false, so the wait between bolts is the cooldown plus the charge.
    CancelCharge();
}

void TeslaGunBehaviour::StartCharging() {
    _isCharging = true;
    _isChargeParticleActivated = false;
    _fullChargeTime = Engine::Time::Now() + chargeDuration;
}

void TeslaGunBehaviour::HandleChargeInProgress() {
    // The flag lets the effect start once per charge. A charge shorter than ChargeEffectTime shows
    // it from the first step.
    if (_isChargeParticleActivated || _fullChargeTime - Engine::Time::Now() > ChargeEffectTime) return;
    _isChargeParticleActivated = true;
    shootParticleSystem->Play();
}

void TeslaGunBehaviour::CompleteCharge() {
    _isCharged = true;
    lightningLoopParticle->SetActive(true);
}

void TeslaGunBehaviour::HandleChargeCancellation() {
    // Spares an idle gun from hiding and stopping its effects on every step.
    if (_isCharging || _isCharged) CancelCharge();
}

void TeslaGunBehaviour::CancelCharge() {
    _isCharging = false;
    _isCharged = false;
    _isChargeParticleActivated = false;
    lightningLoopParticle->SetActive(false);
    shootParticleSystem->Stop();
}

} // namespace Skyhaul
