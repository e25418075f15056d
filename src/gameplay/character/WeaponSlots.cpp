/*
 * Keeps the hero's gun in step with the weapon slot in force: a boost first, then a pending
 * weapon, then the owned one. SetOwned and SetTemporary fill the slots, but on a transport they
 * only store, and Reapply has to be called afterwards for the change to show. ApplyWeaponData
 * swaps the gun object if the prefab differs and passes the weapon's type and attack radius on to
 * movement, aim ring and detector.
 */
#include "gameplay/character/WeaponSlots.h"

#include "engine/content/Template.h"
#include "engine/scene/SceneObject.h"
#include "framework/tween/TransformTweens.h"
#include "gameplay/character/AimRingBehavior.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/CharacterMovement.h"
#include "gameplay/character/EnemyDetector.h"
#include "gameplay/weapons/BaseGunBehaviour.h"
#include "gameplay/weapons/WeaponData.h"

#include <utility>

namespace Skyhaul {

void WeaponSlots::SetOwned(const Engine::Asset<WeaponData>& weapon, WeaponFlourish flourish) {
    if (hero.IsOnTransport() || temporaryWeaponData) {
        // Only the last weapon parked here is kept, and its flourish is dropped. Null empties the
        // slot, whereas the branch below ignores null.
        pendingWeaponData = weapon;
        const bool aims = gunBehaviour && gunBehaviour->WeaponType() == WeaponType::Ranged;
        // Off a transport this branch means that a boost is running, so the pointer is set. The
        // ring keeps the boost's radius, not the new weapon's.
        if (!hero.IsOnTransport() && aims) FitAimRing(*temporaryWeaponData);
    } else if (weapon) {
        currentWeaponData = weapon;
        ApplyWeaponData(*weapon, flourish);
    }
}

void WeaponSlots::SetTemporary(const Engine::Asset<WeaponData>& weapon) {
    temporaryWeaponData = weapon;
    if (!hero.IsOnTransport()) Reapply();
}

void WeaponSlots::Reapply() {
    if (temporaryWeaponData) return ApplyWeaponData(*temporaryWeaponData);
    // The exchange empties the pending slot, so a parked weapon becomes the owned one just once.
    // During a boost this line isn't reached and the weapon stays parked.
    if (pendingWeaponData) currentWeaponData = std::exchange(pendingWeaponData, nullptr);
    if (currentWeaponData) ApplyWeaponData(*currentWeaponData);
}

void WeaponSlots::ApplyWeaponData(const WeaponData& weapon, WeaponFlourish flourish) {
    // Weapons that share a prefab keep the same gun object, which is merely initialised again.
    if (gunPrefabGraphics != weapon.WeaponPrefab()) ReplaceGun(weapon.WeaponPrefab());
    if (gunBehaviour) {
        InitialiseGun(flourish);
        hero.Movement().SetCurrentWeaponType(gunBehaviour->WeaponType());
        FitAimRing(weapon);
    }
    hero.Detector().SetRadius(weapon.AttackRadius());
}

void WeaponSlots::ReplaceGun(const Engine::Asset<Engine::Template>& prefab) {
    if (gunBehaviour) {
        gunBehaviour->OnGunUnloaded();
        gunBehaviour->Object().Destroy();
        gunBehaviour = nullptr;
    }
    gunPrefabGraphics = prefab;
    if (!prefab) return;

    Engine::SceneObject& object = prefab->Instantiate();
    object.SetActive(true);
    gunBehaviour = object.GetComponent<BaseGunBehaviour>();

    BaseCharacterGraphics& graphics = hero.Graphics();
    graphics.SetWeaponType(gunBehaviour->WeaponType());
    gunBehaviour->InitialiseCharacter(graphics);
    gunBehaviour->PlaceGun(graphics);
    gunBehaviour->SetGraphicsState(true);
    graphics.SetShootingAnimation(gunBehaviour->GetShootAnimationClip());
    gunBehaviour->UpdateHandRig();
}

void WeaponSlots::InitialiseGun(WeaponFlourish flourish) {
    gunBehaviour->Initialise(hero);
    if (flourish.anim) {
        Engine::Transform& gun = gunBehaviour->GetTransform();
        // Read before the shrink, as it is the tween's goal: a gun of scale 1 starts at 0.8,
        // overshoots a little and settles at 1 after 0.15 seconds.
        const Engine::Vec3 scale = gun.LocalScale();
        gun.SetLocalScale(scale * 0.8f);
        Orvelle::DOScale(gun, scale, 0.15f)->SetEasing(Orvelle::Ease::Type::BackOut);
    }
    if (flourish.bounce) gunBehaviour->PlayBounceAnimation();
    if (flourish.particle) gunBehaviour->PlayUpgradeParticle();
}

void WeaponSlots::FitAimRing(const WeaponData& weapon) {
    if (gunBehaviour->WeaponType() == WeaponType::Melee) return hero.AimRing().Hide();
    hero.AimRing().SetRadius(weapon.AttackRadius());
    if (!hero.IsDead()) hero.AimRing().Show(); // A hero lying dead gets it back when he gets up.
}

} // namespace Skyhaul
