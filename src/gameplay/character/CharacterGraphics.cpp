/*
 * Turns the hero's movement and life events into animator parameters and a rig weight. Starting
 * and stopping set the running flag and the lean, while each moving step feeds speed and heading
 * through one shared setter. Death stores the weapon's grip weight and drops the rig to 0, and
 * revival puts the stored weight back.
 */
#include "gameplay/character/CharacterGraphics.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/CharacterMovement.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/weapons/WeaponType.h"

#include <cmath>

namespace Skyhaul {
namespace {

using Engine::Vec2;
using Engine::Vec3;

/// `direction` as it appears to someone who looks along `facing`.
Vec2 SeenFacing(const Vec3& facing, const Vec3& direction) {
    // Facing +x gives an angle of 90 degrees, so a direction of +x comes out as (0, 1), straight
    // ahead, and +z as (-1, 0), a strafe to the left.
    const float angle = std::atan2(facing.x, facing.z);
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return {direction.x * cosine - direction.z * sine, direction.x * sine + direction.z * cosine};
}

} // namespace

void CharacterGraphics::SetRunning(bool running) {
    characterAnimator->SetBool("IsRunning", running);
    LeanRootHolder(running);
}

void CharacterGraphics::OnMoving(float speedPercent, const Vec3& direction, bool isTargetFound,
                                 WeaponType currentWeaponType) {
    const float speed = characterBehaviour->Movement().MovementSettings().AnimationMultiplier.Lerp(speedPercent);
    if (isTargetFound && currentWeaponType == WeaponType::Melee) {
        // The enemy is used unchecked, so isTargetFound may only be true while the hero has a
        // closest enemy.
        const Vec3 enemyPosition = characterBehaviour->ClosestEnemyBehaviour()->GetTransform().Position();
        const Vec2 rotatedInput = SeenFacing(enemyPosition - characterBehaviour->GetTransform().Position(), direction);
        return SetStride(speed, rotatedInput);
    }
    // Without a melee target the heading stays straight ahead, whatever the direction.
    SetStride(speed, Vec2(0.0f, 1.0f));
}

void CharacterGraphics::SetStride(float speed, Vec2 heading) {
    characterAnimator->SetFloat("Speed", speed);
    characterAnimator->SetFloat("MovementX", heading.x);
    characterAnimator->SetFloat("MovementY", heading.y);
}

// A weapon change during death only replaces the stored weight, so the last one before the revival
// wins.
void CharacterGraphics::GripWeapon(float weight) {
    if (!characterBehaviour->IsDead()) return BaseCharacterGraphics::GripWeapon(weight);
    rigWeightInDeath = weight; // The hands stay down until he gets up.
}

void CharacterGraphics::OnDeath() {
    characterAnimator->SetTrigger("Die");
    rootHolderMovingTransform->Object().SetActive(false);
    rigWeightInDeath = GripWeight(); // Not the rig's weight, which is 0 if he died riding.
    SetRigWeight(0.0f);
}

void CharacterGraphics::OnRevive() {
    PlayBounceAnimation();
    rootHolderMovingTransform->Object().SetActive(true);
    // Goes straight to the rig, because GripWeapon would merely store the weight while he still
    // counts as dead.
    SetRigWeight(rigWeightInDeath);
}

void CharacterGraphics::Reload() {
    StopMovementAnimation();
    SetRigWeight(GripWeight()); // Also in a new world, where what he held at his last death may be gone.
}

float CharacterGraphics::GetDeathAnimationLength() const {
    return characterAnimator->ClipLength("Die").value_or(DefaultDeathSeconds);
}

} // namespace Skyhaul
