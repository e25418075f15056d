/*
 * Runs a pet as a state machine: each frame the handler of the current state moves it or lets it
 * fight, then it is pushed out of the hero's way, and last the detector looks for enemies. The
 * handlers therefore act on an enemy found in an earlier frame. ChangeState keeps the agent's
 * speed, its stop flag and the animation speed in step with the state. An attack only triggers a
 * clip here; the clip's events come back through the animation callback to the derived class.
 * Initialise must come before the first update.
 */
#include "gameplay/pets/CharacterPetBase.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Time.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/pets/PetAnimationCallback.h"
#include "gameplay/pets/PetEnemyDetector.h"
#include "progression/vendors/Pet.h"

#include <algorithm>

namespace Skyhaul {

using namespace Engine;

namespace {

constexpr Animator::Key AttackTrigger = "Attack";
constexpr Animator::Key RunFlag = "Run";

constexpr float StandingSpeed = 0.1f; ///< Metres a second.
// How much faster it runs, and moves its legs, while it hurries back.
constexpr float HurrySpeedFactor = 2.5f;
constexpr float HurryAnimationSpeed = 1.75f;

} // namespace

void CharacterPetBase::Describe(Fields& fields) {
    fields("animator", animator);
    fields("agent", agent);
    fields("followDistance", followDistance, AtLeast(0));
    fields("attackDistance", attackDistance, AtLeast(0));
    fields("returnDistance", returnDistance, AtLeast(0));
    fields("teleportDistance", teleportDistance, AtLeast(0));
    fields("attackRange", attackRange, AtLeast(0));
    fields("minAttackAngle", minAttackAngle, Between(0, 180));
    fields("rotationSpeedToTarget", rotationSpeedToTarget, AtLeast(0));
    fields("enemyDetector", enemyDetector);
    fields("animationCallback", animationCallback);
    fields("returnDistanceTolerance", returnDistanceTolerance, AtLeast(0));
    fields("stopDistance", stopDistance, AtLeast(0));
    fields("playerRoom", playerRoom, AtLeast(0));
    fields("frontRoom", frontRoom, AtLeast(0));
}

void CharacterPetBase::Initialise(const Pet& record) {
    pet = &record;
    playerTransform = &CharacterBehaviour::Instance()->GetTransform();
    animator->SetBool(RunFlag, false);
    enemyDetector->Initialise();
    // Taken before any state change, because ChangeState overwrites the agent's speed and derives
    // each new one from this value.
    normalSpeed = agent->Speed();
    animationCallback->Initialise(*this);
    // Both read `pet`, so it has to be set by now.
    OnChangedDamage();
    OnChangedAttackSpeed();
}

// `damage` is a copy: a change in the record has no effect on attacks until this is called.
void CharacterPetBase::OnChangedDamage() {
    damage = pet->GetDamage();
}

// The record's attack speed is used directly as the seconds between attacks, so a larger number
// means fewer attacks.
void CharacterPetBase::OnChangedAttackSpeed() {
    attackCooldown = pet->GetAttackSpeed();
}

void CharacterPetBase::CustomUpdate() {
    switch (currentState) {
    case PetState::Idle: HandleIdleState(); break;
    case PetState::FollowPlayer: HandleFollowPlayerState(); break;
    case PetState::Attack: HandleAttackState(); break;
    case PetState::ReturnToPlayer: HandleReturnToPlayerState(); break;
    }
    MakeRoomForPlayer();
    enemyDetector->CustomUpdate();
}

/// However it came to be there, by his walking into it or by its own way to a fight, it never stands in the hero, nor
/// down the screen from him, where it would hide him from the camera: from there it steps aside.
void CharacterPetBase::MakeRoomForPlayer() {
    Transform& own = GetTransform();
    const Vec3 out = WayOut(Flat(own.Position() - playerTransform->Position()));
    const float needed = Length(out);
    const bool idle = currentState == PetState::Idle;
    // Only an idle pet has its run flag set here; in the other states the handlers look after it.
    if (idle) animator->SetBool(RunFlag, needed > 0.0f);
    // Also keeps the division below from dividing by zero.
    if (needed == 0.0f) return;
    // Covers at most one frame's walk at normal speed. With 0.4 m needed, 3 m/s and a frame of
    // 0.02 s, it moves 0.06 m, which is 0.15 of `out`.
    own.SetPosition(own.Position() + out * (std::min(needed, normalSpeed * Time::Delta()) / needed));
    if (idle) RotateTowardsTarget(own, own.Position() + out);
}

/// The shortest step out of the hero's room, from where it stands relative to him; zero when it is out of it.
Vec3 CharacterPetBase::WayOut(const Vec3& offset) const {
    const float aside = std::abs(offset.x);
    // The strip down the screen comes first and is left sideways only. With the default rooms, an
    // offset of x 0.3 and z -1.5 gives a step of 0.8 to the right; an x of exactly 0 also goes
    // right.
    if (offset.z < 0.0f && offset.z > -frontRoom && aside < playerRoom)
        return Right * ((offset.x < 0.0f ? -1.0f : 1.0f) * (playerRoom - aside));
    const float gap = Length(offset);
    if (gap >= playerRoom) return Zero;
    // Elsewhere it backs straight away from him: at a gap of 0.5 with a room of 1.1, the offset is
    // scaled by 1.2 to a step of 0.6. Almost on top of him the offset gives no usable direction,
    // so it goes right.
    return gap > 1e-3f ? offset * ((playerRoom - gap) / gap) : Right * playerRoom;
}

void CharacterPetBase::HandleIdleState() {
    if (DistanceToPlayer() > followDistance) ChangeState(PetState::FollowPlayer);
    // Tested second so that a fight wins over following. The target itself is picked by
    // KeepFighting on the next update.
    if (enemyDetector->ClosestEnemy()) ChangeState(PetState::Attack);
}

void CharacterPetBase::HandleFollowPlayerState() {
    FollowPlayer();
    // Overrides whatever FollowPlayer has just chosen, even a return to the hero; KeepFighting
    // checks the distance again on the next update.
    if (BaseEnemyBehaviour* enemy = enemyDetector->ClosestEnemy()) {
        currentTarget = enemy;
        ChangeState(PetState::Attack);
    }
}

void CharacterPetBase::HandleAttackState() {
    // Past this line the target is set and alive, which the range test and the aiming rely on.
    if (!KeepFighting(PetState::Idle)) return;
    const bool inRange = IsTargetInRange();
    // Set anew each frame, so a pet that had stopped to attack runs again once its target moves
    // out of range.
    agent->SetStopped(inRange);
    if (!inRange) return RunTo(currentTarget->GetTransform().Position());
    animator->SetBool(RunFlag, false);
    AimAndAttack(GetTransform());
}

void CharacterPetBase::HandleReturnToPlayerState() {
    const float distance = DistanceToPlayer();
    // Comes before the state changes below, since RunTo raises the run flag and going idle has to
    // clear it. With the defaults the pet is back at 1.5 m and is moved at once beyond 15 m.
    RunTo(playerTransform->Position());
    if (distance <= returnDistance + returnDistanceTolerance) {
        ChangeState(PetState::Idle);
    } else if (distance > teleportDistance) {
        // `Forward` is a fixed axis, not the way the hero faces. The spot lies in the strip that
        // MakeRoomForPlayer clears, so the pet starts stepping aside in the same update.
        agent->Warp(playerTransform->Position() - Forward);
        ChangeState(PetState::Idle);
    }
}

void CharacterPetBase::ChangeState(PetState state) {
    currentState = state;
    const bool hurries = state == PetState::ReturnToPlayer;
    // Always computed from `normalSpeed`, so repeated calls do not add up: 4 m/s becomes 10 while
    // hurrying and 4 again afterwards.
    agent->SetSpeed(hurries ? normalSpeed * HurrySpeedFactor : normalSpeed);
    animator->SetSpeed(hurries ? HurryAnimationSpeed : 1.0f);
    agent->SetStopped(state == PetState::Idle || state == PetState::Attack);
    if (state == PetState::Idle) animator->SetBool(RunFlag, false);
}

// By default it hurries back beyond 6 m, runs after him beyond 2 m and halts within 1 m. Between 1
// and 2 m it finishes its current path and halts only when nearly still, which avoids stopping and
// starting at a single limit.
void CharacterPetBase::FollowPlayer() {
    const float distance = DistanceToPlayer();
    if (distance > attackDistance) {
        ChangeState(PetState::ReturnToPlayer);
    } else if (distance > followDistance) {
        RunTo(playerTransform->Position());
    } else if (distance <= stopDistance || Length(agent->Velocity()) < StandingSpeed) {
        agent->ResetPath();
        animator->SetBool(RunFlag, false);
    }
}

void CharacterPetBase::RunTo(const Vec3& destination) {
    agent->SetDestination(destination);
    animator->SetBool(RunFlag, true);
}

bool CharacterPetBase::KeepFighting(PetState withoutTarget) {
    currentTarget = enemyDetector->ClosestEnemy();
    // The detector may still hold an enemy that died since its last check.
    if (!currentTarget || currentTarget->IsDead()) {
        ChangeState(withoutTarget);
    } else if (DistanceToPlayer() > attackDistance) {
        ChangeState(PetState::ReturnToPlayer);
    }
    // Asks for the state rather than the outcome above, so it is also false when the caller had
    // already left the fight.
    return currentState == PetState::Attack;
}

void CharacterPetBase::AimAndAttack(Transform& aimer) {
    const Vec3 target = currentTarget->GetTransform().Position();
    // Judged before this frame's turn. The turn follows either way, so the pet keeps tracking its
    // target while cooling down.
    if (IsFacingTarget(aimer, target, minAttackAngle)) PerformAttack();
    RotateTowardsTarget(aimer, target);
}

bool CharacterPetBase::IsFacingTarget(const Transform& self, const Vec3& target, float minAngle) const {
    // The direction to the target is flattened, so a difference in height does not count. With a
    // limit of 5, being 4 degrees off to either side passes and 6 does not.
    return Angle(Normalized(Flat(target - self.Position())), self.Forward()) <= minAngle;
}

void CharacterPetBase::RotateTowardsTarget(Transform& self, const Vec3& target) {
    const Quat facing = LookRotation(Flat(Normalized(target - self.Position())));
    // Turns by a share of what remains, so it slows as it lines up: at a speed of 14 and a frame
    // of 0.02 s, that share is 0.28.
    self.SetRotation(Slerp(self.Rotation(), facing, Time::Delta() * rotationSpeedToTarget));
}

void CharacterPetBase::PerformAttack() {
    if (StartAttackAnimation()) agent->SetStopped(true);
}

bool CharacterPetBase::StartAttackAnimation() {
    // With a cooldown of 1.5 and the last attack at 10, the next can start at 11.5. A refused call
    // leaves the timer alone.
    if (!currentTarget || Time::Now() < lastAttackTime + attackCooldown) return false;
    animator->SetTrigger(AttackTrigger);
    lastAttackTime = Time::Now();
    return true;
}

bool CharacterPetBase::IsTargetInRange() const {
    return Distance(GetTransform().Position(), currentTarget->GetTransform().Position()) <= attackRange;
}

float CharacterPetBase::DistanceToPlayer() const {
    return Distance(GetTransform().Position(), playerTransform->Position());
}

} // namespace Skyhaul
