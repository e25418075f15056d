/*
 * Wraps boss behaviour around an enemy kind. The overrides that extend the Kind call its version
 * first, then bring the health bar, the aura and the special phase into line. Regeneration runs
 * from the state update while the hero is in the zone. ClearSpecialState is called on leaving the
 * zone, on death and on reset, so a concrete boss must let it run when no special phase is on.
 */
#include "gameplay/enemies/bosses/Boss.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "gameplay/character/HealthbarBehaviour.h"
#include "gameplay/enemies/kinds/MeleeEnemy.h"
#include "gameplay/enemies/kinds/RangeEnemy.h"
#include "shell/levels/LevelController.h"

namespace Skyhaul {

using namespace Engine;

template <class Kind>
void Boss<Kind>::Describe(Fields& fields) {
    Kind::Describe(fields);
    fields("healthbarBehaviour", healthbarBehaviour);
    fields("healthBarOffset", healthBarOffset);
    fields("auraParticle", auraParticle);
    fields("regenInterval", regenInterval, Above(0));
    fields("regenPercentage", regenPercentage, Share);
}

template <class Kind>
void Boss<Kind>::Initialise(ZoneEnemyGroup* group, int zoneLevel) {
    // Returning before the Kind is initialised leaves the guards on IsInitialised below to turn
    // later zone calls and hits away.
    if (LevelController::BossIsDead()) return this->Object().SetActive(false);
    Kind::Initialise(group, zoneLevel);
    healthbarBehaviour->Initialise(this->GetTransform(), *this, true, healthBarOffset);
    InitialiseBoss();
}

template <class Kind>
void Boss<Kind>::OnDestroy() {
    Kind::OnDestroy();
    if (healthbarBehaviour) healthbarBehaviour->Destroy();
}

template <class Kind>
void Boss<Kind>::HandleState() {
    Kind::HandleState();
    if (this->playerInZone && Time::Now() >= nextRegenTime) Regenerate();
}

template <class Kind>
void Boss<Kind>::LateUpdate() {
    if (this->IsInitialised() && !this->IsDead()) healthbarBehaviour->FollowUpdate();
}

template <class Kind>
void Boss<Kind>::Regenerate() {
    nextRegenTime = Time::Now() + regenInterval;
    const float full = this->MaxHealth();
    if (this->currentHealth == full) return;
    // With 200 full health and a share of 0.02 a step gives 4, so 198 becomes 200 and not 202. The
    // cap lands exactly on full, which the equality test above relies on.
    this->currentHealth = std::min(this->currentHealth + full * regenPercentage, full);
    healthbarBehaviour->OnHealthChanged();
}

template <class Kind>
bool Boss<Kind>::IsWoundedTo(float share) const {
    return this->playerInZone && this->currentHealth <= this->MaxHealth() * share;
}

template <class Kind>
void Boss<Kind>::TakeDamage(float damage, const Vec3& projectilePosition, const Vec3& projectileDirection, bool push,
                            bool fromPlayer) {
    if (!this->IsInitialised() || this->IsDead()) return;
    Kind::TakeDamage(damage, projectilePosition, projectileDirection, push, fromPlayer);
    healthbarBehaviour->OnHealthChanged();
}

template <class Kind>
void Boss<Kind>::RestoreFullHealth() {
    Kind::RestoreFullHealth();
    healthbarBehaviour->OnHealthChanged();
}

template <class Kind>
void Boss<Kind>::SetInactive() {
    if (!this->IsInitialised()) return;
    Kind::SetInactive();
    ClearSpecialState();
    // The hero can leave the zone after the boss has died, and the aura that OnDeath stopped must
    // then stay off.
    if (!this->IsDead()) auraParticle->Play();
}

template <class Kind>
void Boss<Kind>::OnDeath() {
    Kind::OnDeath();
    healthbarBehaviour->DisableBar();
    ClearSpecialState();
    auraParticle->Stop();
    LevelController::BossDefeated();
}

template <class Kind>
void Boss<Kind>::ResetEnemy() {
    if (!this->IsInitialised()) return;
    Kind::ResetEnemy();
    healthbarBehaviour->EnableBar();
    healthbarBehaviour->RedrawHealth();
    ClearSpecialState();
    auraParticle->Play();
}

// The member bodies live in this source, so each Kind that a boss is built on needs its line here,
// or linking fails.
template class Boss<MeleeEnemy>;
template class Boss<RangeEnemy>;

} // namespace Skyhaul
