/*
 * Runs a melee enemy that breaks into a spinning attack when wounded. The ordinary chase or attack
 * step goes first, and SpinIfWounded may then replace its state with SpecialAttack. From there
 * SpecialAttackBehaviour follows the hero and strikes at intervals until the timer runs out, and
 * ClearSpecialState undoes the spin. He then returns to the chase, where a boss still wounded
 * starts the next spin.
 */
#include "gameplay/enemies/bosses/MeleeBoss.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "gameplay/enemies/EnemySounds.h"

namespace Skyhaul {

using namespace Engine;

namespace {

constexpr int ANIMATOR_SPINNING_HASH = HashOf("Spinning");
constexpr float SpinStoppingDistance = 1.0f;
constexpr float SpinRate = 1000.0f; ///< Degrees a second.

} // namespace

void MeleeBoss::Describe(Fields& fields) {
    Boss::Describe(fields);
    fields("rotator", rotator);
    fields("tornadoParticle", tornadoParticle);
    fields("audioSource", audioSource);
    fields("spinningSound", spinningSound);
    fields("spinDamageInterval", spinDamageInterval, Above(0));
    fields("spinDuration", spinDuration, AtLeast(0));
    fields("spinSpeedMultiplier", spinSpeedMultiplier, AtLeast(0));
    fields("spinDamageMultiplier", spinDamageMultiplier, AtLeast(0));
    fields("spinTriggerHealthPercentage", spinTriggerHealthPercentage, Share);
}

void MeleeBoss::InitialiseBoss() {
    // Read before the first spin changes the agent, because ClearSpecialState puts these two
    // values back.
    originalSpeed = stats.MoveSpeed();
    originalStoppingDistance = stats.PreferedDistanceToPlayer();
    audioSource->SetClip(spinningSound);
    audioSource->SetLoop(true);
    auraParticle->Play();
}

void MeleeBoss::ChasePlayerBehaviour() {
    MeleeEnemy::ChasePlayerBehaviour();
    SpinIfWounded();
}

void MeleeBoss::AttackPlayerBehaviour() {
    MeleeEnemy::AttackPlayerBehaviour();
    SpinIfWounded();
}

void MeleeBoss::SpinIfWounded() {
    if (!IsWoundedTo(spinTriggerHealthPercentage)) return;
    isSpinning = true;
    spinTimer = spinDuration;
    // Due at once, so the first update of the spin strikes without waiting out an interval.
    nextSpinDamageTime = Time::Now();
    navMeshAgent->SetSpeed(originalSpeed * spinSpeedMultiplier);
    navMeshAgent->SetStoppingDistance(SpinStoppingDistance);
    animatorRef->SetBool(ANIMATOR_SPINNING_HASH, true);
    tornadoParticle->Play();
    audioSource->Play();
    SetState(EnemyState::SpecialAttack);
}

void MeleeBoss::SpecialAttackBehaviour() {
    spinTimer -= Time::Delta();
    if (spinTimer <= 0.0f) {
        ClearSpecialState();
        SetState(EnemyState::ChasePlayer);
        return;
    }
    // Within the stopping distance the agent is switched off, and the move below then does
    // nothing; he whirls on the spot and keeps turning to the hero.
    SetNavMeshActive(DistanceToPlayer() > navMeshAgent->StoppingDistance());
    MoveToPosition(PlayerPosition());
    RotateTowards(PlayerPosition(), rotationSpeed);
    // Only this child transform whirls, about 17 degrees a frame at 60 frames a second, while the
    // boss himself keeps facing the hero.
    rotator->Rotate(Up, SpinRate * Time::Delta());
    if (Time::Now() < nextSpinDamageTime) return;
    // Counted from now and not from the time that was due, so slow frames stretch the gaps: 5
    // seconds at an interval of 0.5 give ten strikes at most.
    nextSpinDamageTime = Time::Now() + spinDamageInterval;
    Strike(spinDamageMultiplier);
}

// Also runs when there was no spin, and then just writes the normal values again. It leaves the
// enemy state alone, so a caller that ends a spin early or late sets the next state itself.
void MeleeBoss::ClearSpecialState() {
    isSpinning = false;
    navMeshAgent->SetSpeed(originalSpeed);
    navMeshAgent->SetStoppingDistance(originalStoppingDistance);
    animatorRef->SetBool(ANIMATOR_SPINNING_HASH, false);
    rotator->SetLocalRotation(NoRotation);
    tornadoParticle->Stop();
    audioSource->Stop();
}

void MeleeBoss::OnAnimatorCallback(EnemyCallbackType type) {
    if (type == EnemyCallbackType::Hit && IsPlayerInReach()) PlayEnemySound(GameSounds().bossMeleeAttack);
    MeleeEnemy::OnAnimatorCallback(type);
}

} // namespace Skyhaul
