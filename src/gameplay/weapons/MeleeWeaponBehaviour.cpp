/*
 * Swings in two timed stages: GunUpdate starts a swing when an enemy is close, and a delayed call
 * strikes everything in the radius part-way through the clip. _isAttacking holds off a second
 * swing until ApplyDamage clears it, and the cooldown starts only at that point. The sound has a
 * timer of its own.
 */
#include "gameplay/weapons/MeleeWeaponBehaviour.h"

#include "engine/animation/AnimationClip.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Time.h"
#include "framework/audio/AudioController.h"
#include "framework/tween/Tween.h"
#include "framework/utilities/Collections.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/weapons/HeroDamage.h"

namespace Skyhaul {
namespace {

constexpr std::size_t MostStruck = 64; ///< More enemies than fit around the hero.

} // namespace

void MeleeWeaponBehaviour::Describe(Engine::Fields& fields) {
    BaseGunBehaviour::Describe(fields);
    fields("damageDelayFraction", damageDelayFraction, Engine::Share);
    fields("trailRenderer", trailRenderer);
}

void MeleeWeaponBehaviour::OnDestroy() {
    BaseGunBehaviour::OnDestroy();
    // Both delayed calls are bound to this object and would otherwise fire on a destroyed weapon.
    Orvelle::KillActive(delayDamage);
    Orvelle::KillActive(delaySound);
}

Engine::Transform& MeleeWeaponBehaviour::Holder(const BaseCharacterGraphics& graphics) const {
    return graphics.MeleeWeaponHolderTransform();
}

void MeleeWeaponBehaviour::Initialise(CharacterBehaviour& hero) {
    BaseGunBehaviour::Initialise(hero);
    ShowTrail(false);
}

void MeleeWeaponBehaviour::RecalculateDamage() {
    BaseGunBehaviour::RecalculateDamage();
    attackRadius = Data().AttackRadius();
    attackCooldown = Data().AttackCooldown();
}

void MeleeWeaponBehaviour::GunUpdate() {
    // _nextAttackTime starts at zero, so the first swing needs no wait.
    if (Hero().IsCloseEnemyFound() && !_isAttacking && _nextAttackTime <= Engine::Time::Now()) StartSwing();
}

void MeleeWeaponBehaviour::StartSwing() {
    ShowTrail(true);
    _isAttacking = true;
    // A clip of 0.8 seconds and a fraction of 0.5 land the blow after 0.4. With a cooldown of 1
    // second, swings then start at least 1.4 seconds apart.
    const float windUp = GetShootAnimationClip()->length * damageDelayFraction;
    delayDamage = Orvelle::Tween::DelayedCall(windUp, {this, &MeleeWeaponBehaviour::ApplyDamage});
    delaySound = Orvelle::Tween::DelayedCall(Data().SoundDelay(), {this, &MeleeWeaponBehaviour::PlaySwingSound});
    Hero().OnGunShooted();
}

void MeleeWeaponBehaviour::PlaySwingSound() {
    using namespace Orvelle::AudioController;
    PlaySound(Orvelle::GetRandomItem(Data().AttackSounds()), characterVolume);
}

void MeleeWeaponBehaviour::ApplyDamage() {
    std::array<Engine::Collider*, MostStruck> buffer{};
    // Read when the blow lands, not when the swing starts, so the strike follows a running hero
    // and misses an enemy who has left the radius by then.
    const Engine::Vec3 center = Hero().GetTransform().Position();
    for (const Engine::Collider* collider :
         Engine::Physics::OverlapSphere(center, attackRadius, targetLayers, buffer)) {
        BaseEnemyBehaviour* enemy = LivingEnemyOf(*collider);
        if (!enemy) continue;
        // Rolled anew for each enemy, so one swing may deal different amounts, and the healing
        // below follows each amount.
        const float dealt = DamageToDeal(RollDamage());
        enemy->TakeDamage(dealt, enemy->MidPosition(), -enemy->GetTransform().Forward(), true, true);
        HealByVampirism(dealt);
    }
    // Reached even when nobody was struck, so a miss ends the swing and costs the full cooldown
    // too.
    ShowTrail(false);
    _isAttacking = false;
    _nextAttackTime = Engine::Time::Now() + attackCooldown;
}

void MeleeWeaponBehaviour::ShowTrail(bool shown) {
    // The trail is optional, and this is the one place that touches it, so callers need no check.
    if (trailRenderer) trailRenderer->SetEmitting(shown);
}

} // namespace Skyhaul
