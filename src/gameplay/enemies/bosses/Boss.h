#pragma once

#include "gameplay/enemies/BaseEnemyBehaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Skyhaul {

class HealthbarBehaviour;

/// Makes a boss of an enemy `Kind`: a health bar, regeneration, a second phase, and a death that opens the exit.
template <class Kind>
class Boss : public Kind {
public:
    /// In a world whose boss is beaten it only leaves the scene, and ignores its zone from then on.
    void Initialise(ZoneEnemyGroup* group, int zoneLevel) final;
    void SetInactive() final;
    void ResetEnemy() final;
    void TakeDamage(float damage, const Engine::Vec3& projectilePosition, const Engine::Vec3& projectileDirection,
                    bool push, bool fromPlayer) final;

protected:
    explicit Boss(float defaultRegenPercentage) : regenPercentage(defaultRegenPercentage) {}

    void Describe(Engine::Fields& fields) override;
    /// Whether it is down to that share of its health while the hero is there to fight.
    bool IsWoundedTo(float share) const;

    Engine::Ref<Engine::ParticleSystem> auraParticle;

private:
    virtual void InitialiseBoss() = 0;
    virtual void ClearSpecialState() = 0; ///< Back to the first phase.

    void HandleState() final;
    void LateUpdate() final;
    void OnDestroy() final;
    void RestoreFullHealth() final;
    void OnDeath() final;
    void Regenerate();

    Engine::Ref<HealthbarBehaviour> healthbarBehaviour;
    Engine::Vec3 healthBarOffset = Engine::Zero;
    float regenInterval = 0.5f; ///< Seconds.
    float regenPercentage;      ///< The share of its full health regained in each interval.
    float nextRegenTime = 0.0f;
};

} // namespace Skyhaul
