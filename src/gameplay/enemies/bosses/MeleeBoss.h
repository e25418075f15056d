#pragma once

#include "engine/content/Asset.h"
#include "gameplay/enemies/bosses/Boss.h"
#include "gameplay/enemies/kinds/MeleeEnemy.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Skyhaul {

/// A giant with a hammer. Once wounded he whirls after the hero, until he dies or his wounds have closed.
class MeleeBoss final : public Boss<MeleeEnemy> {
public:
    MeleeBoss() : Boss(0.02f) {}

    void OnAnimatorCallback(EnemyCallbackType type) override;

    bool IsSpinning() const { return isSpinning; }

private:
    void Describe(Engine::Fields& fields) override;
    void InitialiseBoss() override;
    void ClearSpecialState() override;
    void ChasePlayerBehaviour() override;
    void AttackPlayerBehaviour() override;
    void SpecialAttackBehaviour() override;
    void SpinIfWounded();

    Engine::Ref<Engine::Transform> rotator;
    Engine::Ref<Engine::ParticleSystem> tornadoParticle;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Asset<Engine::AudioClip> spinningSound;
    float spinDamageInterval = 0.5f; ///< Seconds.
    float spinDuration = 5.0f;       ///< Seconds.
    float spinSpeedMultiplier = 1.25f;
    float spinDamageMultiplier = 1.0f;
    float spinTriggerHealthPercentage = 0.5f;

    bool isSpinning = false;
    float spinTimer = 0.0f; ///< Seconds left of the spin.
    float nextSpinDamageTime = 0.0f;
    float originalSpeed = 0.0f;            ///< His own, which a spin raises.
    float originalStoppingDistance = 0.0f; ///< His own, which a spin shortens.
};

} // namespace Skyhaul
