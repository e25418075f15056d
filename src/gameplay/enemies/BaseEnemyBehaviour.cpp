/*
 * Drives an enemy from spawn to death and back. Initialise scales its stats for the zone; then
 * Update hands each waking frame to HandleState, whose state methods choose the next state through
 * SetState. SetActive and SetInactive switch playerInZone, without which no range test succeeds.
 * Both updates pause themselves when they have nothing to do, so a change of state, push force or
 * agent has to go with ResumeUpdates. TakeDamage ends in a pushback or in OnDeath, which starts
 * the ragdoll and then the sinking; ResetEnemy undoes this for another life.
 */
#include "gameplay/enemies/BaseEnemyBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "framework/tween/TransformTweens.h"
#include "framework/tween/Tween.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/ExperienceSystem.h"
#include "gameplay/drops/Drop.h"
#include "gameplay/enemies/EnemyAnimationCallback.h"
#include "gameplay/enemies/EnemyRagdollBehavior.h"
#include "gameplay/enemies/EnemySounds.h"
#include "gameplay/zones/ZoneEnemyGroup.h"
#include "shell/levels/DifficultyController.h"
#include "shell/levels/LevelController.h"
#include "shell/levels/NavMeshController.h"
#include "shell/startup/GameController.h"

namespace Skyhaul {

using namespace Engine;

namespace {

constexpr int ANIMATOR_SPEED_HASH = HashOf("Movement Speed");
constexpr int ANIMATOR_HIT_HASH = HashOf("Hit");
constexpr int ANIMATOR_HIT_INDEX_HASH = HashOf("Hit Index");
constexpr float ANIMATOR_HIT_COOLDOWN = 0.08f;        ///< Seconds.
constexpr float TOLERANCE_STOPPING_DISTANCE = 0.125f; ///< Metres from the spawn point that count as home.
constexpr float RagdollSeconds = 2.0f;
constexpr float SinkSeconds = 2.0f;
constexpr float KeyPickDelay = 0.5f;

} // namespace

void BaseEnemyBehaviour::Describe(Fields& fields) {
    fields("animatorRef", animatorRef);
    fields("stats", stats);
    fields("enemyCollider", enemyCollider);
    fields("enemyAnimationCallback", enemyAnimationCallback);
    fields("ragdoll", ragdoll);
    fields("navMeshAgent", navMeshAgent);
    fields("chaseDistance", chaseDistance, AtLeast(0));
    fields("attackDistance", attackDistance, AtLeast(0));
    fields("attackCooldown", attackCooldown, AtLeast(0));
    fields("rotationSpeed", rotationSpeed, AtLeast(0));
    fields("deathExplosionForce", deathExplosionForce, AtLeast(0));
    fields("deathExplosionRadius", deathExplosionRadius, AtLeast(0));
    fields("sinkDepth", sinkDepth, AtLeast(0));
    fields("basePushbackForce", basePushbackForce, AtLeast(0));
    fields("pushbackRecoveryRate", pushbackRecoveryRate, AtLeast(0));
    fields("minPushbackMultiplier", minPushbackMultiplier, Share);
    hitEffects.Describe(fields);
}

void BaseEnemyBehaviour::Initialise(ZoneEnemyGroup* group, int zoneLevel) {
    enemyGroup = group;
    characterBehaviour = CharacterBehaviour::Instance();
    enemyAnimationCallback->Initialise(*this);
    spawnPosition = GetTransform().Position();
    currentPushbackForce = basePushbackForce;
    SetAlive(true);
    if (ragdoll) ragdoll->Disable();

    stats.SetLevel(zoneLevel);
    stats.SetHealth(DifficultyController::GetEnemyHealth(stats.Hp(), zoneLevel));
    stats.SetDamage(DifficultyController::GetEnemyDamage(stats.Damage(), zoneLevel));
    // Filled last, because it copies Hp() after the zone level and difficulty have been applied.
    RestoreFullHealth();

    CharacterBehaviour::OnPlayerDeath.Add(this, &BaseEnemyBehaviour::HandlePlayerDeath);
    NavMeshController::InvokeOrSubscribe(*this);
}

void BaseEnemyBehaviour::OnNavMeshUpdated() {
    SetNavMeshActive(!isDead); // A gate may open while the body sinks, and the agent would hold it up.
    navMeshAgent->SetStoppingDistance(stats.PreferedDistanceToPlayer());
    navMeshAgent->SetSpeed(stats.MoveSpeed());
    navMeshAgent->SetAngularSpeed(stats.AngularSpeed());
    navMeshAgent->SetAcceleration(stats.Acceleration());
}

void BaseEnemyBehaviour::OnDestroy() {
    Orvelle::KillActive(ragdollCase);
}

/// Each update leaves its pass while it has nothing to do. Whatever could give it work again brings both back.
void BaseEnemyBehaviour::Update() {
    if (isDead || IsAsleep()) return Pause(FramePass);
    HandleState();
}

void BaseEnemyBehaviour::FixedUpdate() {
    if (isDead || currentPushbackForce >= basePushbackForce) return Pause(FixedPass);
    // With a base of 0.4 and a rate of 0.2 a second, a force of 0.1 needs 1.5 seconds to recover;
    // the cap stops it from overshooting.
    currentPushbackForce = std::min(currentPushbackForce + pushbackRecoveryRate * Time::FixedDelta, basePushbackForce);
}

/// At rest in a zone without the hero, as most of a world's enemies are, a frame changes nothing.
bool BaseEnemyBehaviour::IsAsleep() const {
    // The agent has to be off too: OnNavMeshUpdated switches it on even for an idle enemy, and
    // IdleBehaviour must run once more to switch it off before the frames may stop.
    return !playerInZone && currentState == EnemyState::Idle && !navMeshAgent->IsEnabled();
}

void BaseEnemyBehaviour::ResumeUpdates() {
    Resume(FramePass);
    Resume(FixedPass);
}

void BaseEnemyBehaviour::SetState(EnemyState state) {
    currentState = state;
    // A sleeping enemy has no frame in which to act on its new state unless the pass is resumed.
    ResumeUpdates();
}

void BaseEnemyBehaviour::HandleState() {
    // One state method runs per frame; a state that it sets gets its turn in the next.
    switch (currentState) {
    case EnemyState::Idle: IdleBehaviour(); break;
    case EnemyState::ChasePlayer: ChasePlayerBehaviour(); break;
    case EnemyState::AttackPlayer: AttackPlayerBehaviour(); break;
    case EnemyState::ReturnToSpawn: ReturnToSpawnBehaviour(); break;
    case EnemyState::SpecialAttack: SpecialAttackBehaviour(); break;
    }
    const float topSpeed = navMeshAgent->Speed();
    // A share of top speed: 3 metres a second out of 4 gives 0.75. A top speed of 0 gives 0
    // instead of a division by zero.
    animatorRef->SetFloat(ANIMATOR_SPEED_HASH, topSpeed > 0.0f ? Length(navMeshAgent->Velocity()) / topSpeed : 0.0f);
}

void BaseEnemyBehaviour::IdleBehaviour() {
    SetNavMeshActive(false);
    if (IsPlayerInRange(chaseDistance)) SetState(EnemyState::ChasePlayer);
}

void BaseEnemyBehaviour::ChasePlayerBehaviour() {
    SetNavMeshActive(true);
    // Asked first, as IsPlayerInRange is false outside the zone too, and the last branch would
    // then chase a hero who has left.
    if (!playerInZone) {
        SetState(EnemyState::ReturnToSpawn);
    } else if (IsPlayerInRange(attackDistance)) {
        SetState(EnemyState::AttackPlayer);
    } else {
        MoveToPosition(PlayerPosition());
    }
}

void BaseEnemyBehaviour::ReturnToSpawnBehaviour() {
    SetNavMeshActive(true);
    if (Distance(GetTransform().Position(), spawnPosition) > TOLERANCE_STOPPING_DISTANCE) {
        navMeshAgent->SetDestination(spawnPosition, 0.0f);
    } else {
        SetState(EnemyState::Idle);
        // Wounds last until arrival, so an enemy drawn back into the fight on its way home keeps
        // them.
        RestoreFullHealth();
    }
}

void BaseEnemyBehaviour::SetActive() {
    playerInZone = IsInitialised();
    ResumeUpdates();
}

void BaseEnemyBehaviour::SetInactive() {
    playerInZone = false;
    ResumeUpdates();
    if (!isDead) SetState(EnemyState::ReturnToSpawn);
}

void BaseEnemyBehaviour::OnAggro() {
    // An enemy already chasing or attacking keeps its state, so a call to the fight doesn't break
    // off its attack. If the hero isn't in the zone, ChasePlayerBehaviour sends it home again in
    // the next frame.
    const bool isOutOfTheFight = currentState == EnemyState::Idle || currentState == EnemyState::ReturnToSpawn;
    if (IsInitialised() && !isDead && isOutOfTheFight) SetState(EnemyState::ChasePlayer);
}

void BaseEnemyBehaviour::TakeDamage(float damage, const Vec3& projectilePosition, const Vec3& projectileDirection,
                                    bool push, bool fromPlayer) {
    if (damage <= 0.0f || isDead) return;
    // One step back along the shot, so that the blast in OnDeath has its centre on the shooter's
    // side of the hit and throws the body onward.
    lastProjectilePosition = projectilePosition - projectileDirection;
    currentHealth = std::clamp(currentHealth - damage, 0.0f, stats.Hp());
    if (playerInZone) {
        hitEffects.Flash();
        EnemyHitEffects::SprayBlood(projectilePosition, projectileDirection);
        EnemyHitEffects::ShowNumber(damage, GetTransform(), stats);
    }
    if (fromPlayer && enemyGroup) enemyGroup->OnEnemyAttacked(*this);

    if (currentHealth <= 0.0f) {
        OnDeath();
    } else {
        ApplyPushbackEffect(projectilePosition, push);
    }
}

/// Each hit halves the next one's push, so that rapid fire cannot hold an enemy off.
void BaseEnemyBehaviour::ApplyPushbackEffect(const Vec3& projectilePosition, bool push) {
    // An idle enemy isn't shoved, but the hit still weakens the next push.
    if (push && currentState != EnemyState::Idle) {
        const Vec3 away = Normalized(GetTransform().Position() - projectilePosition);
        GetTransform().Translate(Flat(away) * currentPushbackForce);
    }
    // The floor keeps some push: with a base of 0.4 and a minimum share of 0.25, hits in quick
    // succession push by 0.4, 0.2, 0.1 and then 0.1 each.
    currentPushbackForce = std::max(currentPushbackForce * 0.5f, basePushbackForce * minPushbackMultiplier);
    ResumeUpdates();
}

void BaseEnemyBehaviour::OnDeath() {
    // Comes first, as isDead makes TakeDamage ignore further hits while the rest of the death
    // runs.
    SetAlive(false);
    SetNavMeshActive(false);
    if (ragdoll) ragdoll->ActivateWithForce(lastProjectilePosition, deathExplosionForce, deathExplosionRadius);
    // The handle holds this delay first and the sinking later, so killing it stops whichever is
    // under way. The body goes about 4 seconds after death: 2 as a ragdoll, 2 sinking.
    ragdollCase = Orvelle::Tween::DelayedCall(RagdollSeconds, {this, &BaseEnemyBehaviour::FadeIntoGround});

    DropResources();
    PlayScreamsSound();
    if (playerInZone) characterBehaviour->Experience().GainExperience(stats.ExperienceForKill(), stats.Level());
    if (enemyGroup) enemyGroup->OnEnemyDeath(*this);
    OnDiedEvent.Raise(*this);
}

void BaseEnemyBehaviour::DropResources() const {
    if (!LevelController::IsGameplayActive()) return;
    const float chance = GameController::SecondVersion() ? DifficultyController::GetKeyDropChanceSecondVerison()
                                                         : DifficultyController::GetKeyDropChance(stats.Level());
    if (Random::Value() > chance) return;
    // One that died idle was killed from afar: its key waits to be fetched.
    const float autoPickDelay = currentState == EnemyState::Idle ? NoAutoPick : KeyPickDelay;
    Drop::DropItem({DropableItemType::Key, 1}, GetTransform().Position(), {0.0f, Random::Range(0.0f, 360.0f), 0.0f},
                   DropFallingStyle::Key, KeyPickDelay, autoPickDelay);
}

void BaseEnemyBehaviour::PlayScreamsSound() {
    if (playerInZone) PlayEnemySound(GameSounds().enemyScreams, Orvelle::AudioController::enemyVolumeNormal);
}

void BaseEnemyBehaviour::FadeIntoGround() {
    if (ragdoll) ragdoll->Disable();
    ragdollCase = Orvelle::DOMoveY(*this, GetTransform().Position().y - sinkDepth, SinkSeconds);
    ragdollCase->OnComplete({this, [this] { Object().SetActive(false); }});
}

void BaseEnemyBehaviour::ResetEnemy() {
    // A reset may come while the body still lies or sinks; left running, the sinking would pull
    // the revived enemy down and then deactivate it.
    Orvelle::KillActive(ragdollCase);
    if (ragdoll) {
        ragdoll->Disable();
        ragdoll->Reset();
    }
    // Has to precede OnNavMeshUpdated, which switches the agent on only for a living enemy.
    SetAlive(true);
    RestoreFullHealth();
    GetTransform().SetPositionAndRotation(spawnPosition, Euler(0.0f, 180.0f, 0.0f));
    OnNavMeshUpdated();
    Object().SetActive(true);
    animatorRef->Rebind();
    animatorRef->Advance(0.0f);

    lastAttackTime = 0.0f;
    hitAnimationTime = 0.0f;
    currentPushbackForce = basePushbackForce;
    SetState(EnemyState::Idle);
}

void BaseEnemyBehaviour::SetAlive(bool alive) {
    isDead = !alive;
    ResumeUpdates();
    animatorRef->SetEnabled(alive);
    enemyCollider->SetEnabled(alive);
}

void BaseEnemyBehaviour::RestoreFullHealth() {
    currentHealth = stats.Hp();
}

Vec3 BaseEnemyBehaviour::MidPosition() const {
    return Flat(GetTransform().Position()) + Up;
}

bool BaseEnemyBehaviour::IsPlayerInRange(float range) const {
    // Tested in this order because DistanceToPlayer uses characterBehaviour without a check of its
    // own. A hero exactly at the range counts as within it.
    return playerInZone && characterBehaviour && DistanceToPlayer() <= range;
}

bool BaseEnemyBehaviour::CanAttackPlayer() const {
    // After an attack at 10 seconds with a cooldown of 1.5, the answer is no up to and including
    // 11.5.
    return IsPlayerInRange(attackDistance) && Time::Now() > lastAttackTime + attackCooldown;
}

float BaseEnemyBehaviour::DistanceToPlayer() const {
    return Distance(GetTransform().Position(), PlayerPosition());
}

Vec3 BaseEnemyBehaviour::PlayerPosition() const {
    return characterBehaviour->GetTransform().Position();
}

void BaseEnemyBehaviour::SetNavMeshActive(bool value) {
    navMeshAgent->SetEnabled(value);
    if (value) ResumeUpdates();
}

void BaseEnemyBehaviour::MoveToPosition(const Vec3& position) {
    navMeshAgent->SetDestination(position);
}

void BaseEnemyBehaviour::RotateTowards(const Vec3& targetPosition, float speed) {
    Transform& own = GetTransform();
    const Vec3 direction = Normalized(Flat(targetPosition - own.Position()));
    // Flattening keeps the enemy upright, and a target straight above or below leaves no direction
    // to turn to. At a speed of 5, a frame of 0.02 seconds closes a tenth of the angle left, so
    // the turn slows as it nears its end.
    if (direction != Zero) own.SetRotation(Slerp(own.Rotation(), LookRotation(direction), Time::Delta() * speed));
}

float BaseEnemyBehaviour::GetCurrentDamage() const {
    return static_cast<float>(stats.Damage().Random());
}

void BaseEnemyBehaviour::HitAnimation(int animationIndex) {
    animatorRef->SetTrigger(ANIMATOR_HIT_HASH);
    animatorRef->SetInteger(ANIMATOR_HIT_INDEX_HASH, animationIndex);
    // Holds the end of the cooldown, not its start: a hit at 10 seconds gives 10.08.
    hitAnimationTime = Time::Now() + ANIMATOR_HIT_COOLDOWN;
}

} // namespace Skyhaul
