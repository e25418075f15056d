/*
 * Runs a hostage who is held captive, then freed to shoot at enemies inside his zone. Initialise
 * must come first, as it stores the zone, its collider and the captive position that the other
 * methods use. The state setters switch the animator's captive flag, which Update reads to hold
 * fire. CustomUpdate looks for a target when there is none alive, while Update turns the figure
 * towards it and attacks.
 */
#include "gameplay/zones/Hostage.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "framework/audio/AudioController.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/zones/HostageWeapon.h"
#include "gameplay/zones/Zone.h"

#include <limits>

namespace Skyhaul {
namespace {

namespace Audio = Orvelle::AudioController;

constexpr int ANIMATOR_ATTACK_HASH = Engine::HashOf("Attack");
constexpr int ANIMATOR_AIM_BOOL = Engine::HashOf("Aim");
constexpr int ANIMATOR_CAPTIVE_BOOL = Engine::HashOf("Captive");

} // namespace

void Hostage::Describe(Engine::Fields& fields) {
    fields("hostageWeapon", hostageWeapon);
    fields("animatorRef", animatorRef);
    fields("rotationSpeed", rotationSpeed, Engine::AtLeast(0));
    fields("attackCooldown", attackCooldown, Engine::AtLeast(0));
    fields("enemyLayerMask", enemyLayerMask);
}

void Hostage::Initialise(Zone& itsZone) {
    zone = &itsZone;
    detectionBoxCollider = &itsZone.ZoneCollider();
    hostageWeapon->Initialise();
    defaultLocalPosition = GetTransform().LocalPosition();
}

void Hostage::SetCaptiveState() {
    // A captive is a robbed hostage with his weapon hidden as well; being robbed alone leaves the
    // weapon as it was.
    SetRobbedState();
    hostageWeapon->Object().SetActive(false);
}

void Hostage::SetRescuedState() {
    animatorRef->SetBool(ANIMATOR_CAPTIVE_BOOL, false);
    GetTransform().SetLocalPosition(Engine::Zero);
    hostageWeapon->Object().SetActive(true);
}

void Hostage::SetRobbedState() {
    animatorRef->SetBool(ANIMATOR_CAPTIVE_BOOL, true);
    animatorRef->SetBool(ANIMATOR_AIM_BOOL, false);
    GetTransform().SetLocalPosition(defaultLocalPosition);
}

void Hostage::EnableEnemySearch() {
    isEnemySearchEnabled = true;
    // Searches at once, without waiting for the next CustomUpdate.
    UpdateCurrentTarget();
}

void Hostage::DisableEnemySearch() {
    isEnemySearchEnabled = false;
    currentTarget = nullptr;
    // Update returns early while the search is off, so it would leave the aim pose on.
    animatorRef->SetBool(ANIMATOR_AIM_BOOL, false);
}

void Hostage::CustomUpdate() {
    // A living target is kept even when another enemy comes nearer.
    if (isEnemySearchEnabled && !HasLivingTarget()) UpdateCurrentTarget();
}

void Hostage::UpdateCurrentTarget() {
    const Engine::Vec3 centre = detectionBoxCollider->WorldBounds().center;
    // Half the size, as the box reaches out from its centre: a size of 10 by 2 by 8 gives 5 by 1
    // by 4.
    const Engine::Vec3 reach = detectionBoxCollider->Size() / 2.0f;
    currentTarget = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const Engine::Collider* found :
         Engine::Physics::OverlapBox(centre, reach, enemyLayerMask, detectedColliders)) {
        auto* enemy = found->GetComponent<BaseEnemyBehaviour>();
        if (!enemy || enemy->IsDead()) continue;
        const float distance = Engine::Distance(GetTransform().Position(), enemy->GetTransform().Position());
        // Of two enemies equally near, the one found first stays: distances of 6, 4 and 4 pick the
        // second.
        if (distance >= nearest) continue;
        nearest = distance;
        currentTarget = enemy;
    }
}

bool Hostage::HasLivingTarget() const {
    return currentTarget && !currentTarget->IsDead();
}

void Hostage::Update() {
    if (!isEnemySearchEnabled || animatorRef->GetBool(ANIMATOR_CAPTIVE_BOOL)) return;
    animatorRef->SetBool(ANIMATOR_AIM_BOOL, HasLivingTarget());
    if (!HasLivingTarget()) return;

    Engine::Transform& figure = GetTransform();
    // Flattened, so that a target higher or lower does not tilt the figure.
    const Engine::Quat facing =
        Engine::LookRotation(Engine::Flat(currentTarget->GetTransform().Position() - figure.Position()));
    // Turns by a share of the angle that is left: a frame of 0.02 s at a speed of 5 covers a tenth
    // of it.
    figure.SetRotation(Engine::Slerp(figure.Rotation(), facing, Engine::Time::Delta() * rotationSpeed));
    // Only the cooldown is checked here, not whether the turn is complete.
    if (Engine::Time::Now() >= lastAttackTime + attackCooldown) Attack();
}

void Hostage::Attack() {
    lastAttackTime = Engine::Time::Now();
    animatorRef->SetTrigger(ANIMATOR_ATTACK_HASH);
    // Needs a target, which Update has checked just before the call.
    hostageWeapon->Shot(*currentTarget, GetTransform().Rotation());
    if (zone->IsPlayerInZone())
        Audio::PlaySoundRandomPitch(Audio::Sounds().laserShotHostage, Audio::enemyVolumeLow, false);
}

} // namespace Skyhaul
