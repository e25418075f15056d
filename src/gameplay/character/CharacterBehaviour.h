#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "gameplay/character/CharacterStats.h"
#include "gameplay/character/IEnemyDetector.h"
#include "gameplay/character/IHealth.h"
#include "gameplay/character/WeaponSlots.h"
#include "shell/levels/INavMeshAgent.h"

namespace Engine {
class NavMeshAgent;
class ParticleSystem;
} // namespace Engine

namespace Skyhaul {

class AimRingBehavior;
class BaseCharacterGraphics;
class CharacterInteraction;
class CharacterMovement;
class CharacterPetBase;
class CharacterTraining;
class CharacterTransport;
class EnemyDetector;
class ExperienceSystem;
class HealthbarBehaviour;
class IPlayerControls;
class VirtualCameraCase;

/// The hero, made once and kept across worlds. He owns his health and drives his other components in a fixed order.
class CharacterBehaviour : public Engine::Component, public IEnemyDetector, public INavMeshAgent, public IHealth {
public:
    static inline Engine::Event<> OnPlayerDeath;
    static inline Engine::Event<> OnEnterTransport; ///< Before the vehicle exists.
    static inline Engine::Event<> OnExitTransport;  ///< After it is gone.

    static CharacterBehaviour* Instance() { return characterBehaviour; }
    static CharacterBehaviour* GetBehaviour() { return characterBehaviour; }
    static Engine::Transform& GetCollectedItemMovePoint() { return *characterBehaviour->collectedItemMovePoint; }
    static BaseEnemyBehaviour* GetClosestEnemy();
    static void DisableNavmeshAgent() { characterBehaviour->DisableAgent(); }
    /// While it is on, the hero's weapons and bullets deal no damage.
    static bool NoDamage();
    static void SetNoDamage(bool value);

    void Initialise(IPlayerControls& controls);
    /// With `check`, an active hero is left as he is. A dead one always waits for his revival.
    void Activate(bool check = true);
    void ActivateAgent();
    void ActivateTraining();
    void Disable();
    void DisableAgent();
    void Reload(bool resetHealth = true);
    void OnNavMeshUpdated() override;

    void SetPosition(const Engine::Vec3& position) { SetPositionAndRotation(position, Engine::NoRotation); }
    void SetPositionAndRotation(const Engine::Vec3& position, const Engine::Quat& rotation);
    void TeleportToHome();
    void TeleportInExit();
    void TeleportToBoss();
    void MoveForwardAndDisable(float duration);

    virtual void TakeDamage(float damage);
    void Heal(float amount);
    void RestoreHealth(bool withEffect);
    void KillSelf() { OnDeath(); }
    void SetArmor(ProtectionType type, int value);
    void SetArmorSecondVersion(int hp);

    void SetWeaponPower(int power) { _stats.SetPower(power); }
    /// A weapon handed over during a ride or a boost is taken up when that ends.
    void SetGun(const Engine::Asset<WeaponData>& weaponData, bool playBounceAnimation = false,
                bool playAnimation = false, bool playParticle = false);
    void SetTemporaryWeapon(const Engine::Asset<WeaponData>& weaponData) { weapons.SetTemporary(weaponData); }
    void RestorePreviousWeapon() { weapons.SetTemporary(nullptr); }
    void SpawnWeapon();
    void OnGunShooted();
    // A gun reports whether it has a clear shot; the hero makes no use of that.
    void SetTargetActive() {}
    void SetTargetUnreachable() {}
    void OnCloseEnemyChanged(BaseEnemyBehaviour* enemyBehavior) override;

    void SummonPet();
    void UnsummonPet();
    void SummonTransport();
    void GetOnTransport();
    void GetOffTransport();

    void PlayUpgradeEffect();
    void PlayLevelUpEffect();

    float CurrentHealth() const override { return currentHealth; }
    float MaxHealth() const override { return static_cast<float>(_stats.MaxHealth()); }
    bool FullHealth() const { return currentHealth == MaxHealth(); }
    bool IsActive() const { return _isActive; }
    bool IsDead() const { return isDead; }
    bool IsOnTransport() const { return _isOnTransport; }
    /// An enemy destroyed with its world is never reported gone, so the reference is asked too.
    bool IsCloseEnemyFound() const { return _isCloseEnemyFound && _closestEnemyBehaviour; }
    BaseEnemyBehaviour* ClosestEnemyBehaviour() const { return _closestEnemyBehaviour; }
    BaseGunBehaviour* Weapon() const { return weapons.Gun(); }
    CharacterPetBase* SummonedPet() const { return characterPetBase; }
    CharacterStats& Stats() { return _stats; }
    const CharacterStats& Stats() const { return _stats; }
    ExperienceSystem& Experience() const { return *_experience; }
    BaseCharacterGraphics& Graphics() const { return *graphics; }
    CharacterInteraction& Interaction() const { return *interaction; }
    CharacterMovement& Movement() const { return *movement; }
    CharacterTraining& Training() const { return *training; }
    EnemyDetector& Detector() const { return *enemyDetector; }
    AimRingBehavior& AimRing() const { return *aimRingBehavior; }
    Skyhaul::HealthbarBehaviour& HealthbarBehaviour() const { return *healthbarBehaviour; }
    VirtualCameraCase& MainCameraCase() const { return *_mainCameraCase; }

private:
    void Describe(Engine::Fields& fields) override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void SetStats();
    void TeleportTo(const Engine::Vec3& position);
    void ResetDetector();
    void SetHealth(float health);
    void RegenerationPerSecond();
    void OnDeath();
    void Revive();

    static inline Engine::Ref<CharacterBehaviour> characterBehaviour;

    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<EnemyDetector> enemyDetector;
    Engine::Ref<CharacterMovement> movement;
    Engine::Ref<BaseCharacterGraphics> graphics;
    Engine::Ref<CharacterInteraction> interaction;
    Engine::Ref<Engine::Transform> collectedItemMovePoint;
    Engine::Ref<Engine::ParticleSystem> upgradeParticle;
    Engine::Ref<Engine::ParticleSystem> levelUpParticle;
    Engine::Ref<CharacterTraining> training;
    Engine::Ref<AimRingBehavior> aimRingBehavior;
    Engine::Ref<Skyhaul::HealthbarBehaviour> healthbarBehaviour;
    Engine::Vec3 healthBarOffset = Engine::Zero;
    Engine::Ref<Engine::ParticleSystem> healingParticle;
    CharacterStats _stats;
    Engine::Ref<ExperienceSystem> _experience;

    Engine::Ref<CharacterPetBase> characterPetBase;
    Engine::Ref<CharacterTransport> characterTransport;
    WeaponSlots weapons{*this};
    float currentHealth = 0.0f;
    Engine::Ref<BaseEnemyBehaviour> _closestEnemyBehaviour;
    bool _isCloseEnemyFound = false; ///< As the detector last reported.
    VirtualCameraCase* _mainCameraCase = nullptr;
    bool _isActive = false;
    bool _isOnTransport = false;
    bool _isPetActive = false;
    bool isDead = false; ///< From the fall to the revival.
};

} // namespace Skyhaul
