/*
 * Ties together the hero's parts and decides when each of them runs. Initialise wires them up but
 * leaves him switched off; Activate starts them, and Disable or death stops them again. While he
 * is active, Update passes the detector's latest enemy to the movement and then lets the others
 * follow. Three flags govern most paths: whether he is dead, active or riding. Riding replaces
 * both the enemy detector and the weapon's updates, so every way off the transport goes through
 * GetOffTransport, which applies his weapon again.
 */
#include "gameplay/character/CharacterBehaviour.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/GlobalTimerTick.h"
#include "framework/audio/AudioController.h"
#include "framework/effects/FloatingTextController.h"
#include "framework/tween/TransformTweens.h"
#include "framework/tween/Tween.h"
#include "gameplay/character/AimRingBehavior.h"
#include "gameplay/character/CharacterGraphics.h"
#include "gameplay/character/CharacterInteraction.h"
#include "gameplay/character/CharacterMovement.h"
#include "gameplay/character/EnemyDetector.h"
#include "gameplay/character/ExperienceSystem.h"
#include "gameplay/character/HealthbarBehaviour.h"
#include "gameplay/enemies/BaseEnemyBehaviour.h"
#include "gameplay/pets/CharacterPetBase.h"
#include "gameplay/vehicles/CharacterTransport.h"
#include "gameplay/weapons/BaseGunBehaviour.h"
#include "progression/chests/ChestMaster.h"
#include "progression/inventory/Inventory.h"
#include "progression/tutorial/CharacterTraining.h"
#include "progression/vendors/Garage.h"
#include "progression/vendors/PetShop.h"
#include "shell/camera/CameraController.h"
#include "shell/levels/NavMeshController.h"
#include "shell/startup/GameController.h"

namespace Skyhaul {
namespace {

using Engine::Vec3;
namespace Audio = Orvelle::AudioController;

// Every world keeps these places walkable.
constexpr Vec3 HomePosition = Engine::Zero;
constexpr Vec3 BossPosition{0.0f, 0.0f, 135.0f};
constexpr Vec3 ExitPosition{0.0f, 0.0f, 160.0f};

constexpr float HitTextHeight = 3.5f;
constexpr float HitTextScatter = 0.2f;

struct Cheats {
    bool noDamage = false;
};

// The number appears 3.5 above him, shifted by up to 0.2 either way on x and z, so that quick hits
// do not cover one another exactly.
void ShowHit(float damage, const Vec3& position) {
    const float x = Engine::Random::Range(-HitTextScatter, HitTextScatter);
    const float z = Engine::Random::Range(-HitTextScatter, HitTextScatter);
    Orvelle::FloatingTextController::SpawnFloatingText("PlayerHit", Orvelle::FloatingTextController::DamageText(damage),
                                                       position + Vec3(x, HitTextHeight, z));
}

} // namespace

void CharacterBehaviour::Describe(Engine::Fields& fields) {
    fields("agent", agent);
    fields("enemyDetector", enemyDetector);
    fields("movement", movement);
    fields("graphics", graphics);
    fields("interaction", interaction);
    fields("collectedItemMovePoint", collectedItemMovePoint);
    fields("upgradeParticle", upgradeParticle);
    fields("levelUpParticle", levelUpParticle);
    fields("training", training);
    fields("aimRingBehavior", aimRingBehavior);
    fields("healthbarBehaviour", healthbarBehaviour);
    fields("healthBarOffset", healthBarOffset);
    fields("healingParticle", healingParticle);
    fields("_stats", _stats);
    fields("_experience", _experience);
}

bool CharacterBehaviour::NoDamage() {
    return Engine::PerRun<Cheats>().noDamage;
}

void CharacterBehaviour::SetNoDamage(bool value) {
    Engine::PerRun<Cheats>().noDamage = value;
}

// Lifecycle

void CharacterBehaviour::Initialise(IPlayerControls& controls) {
    // GetClosestEnemy reaches the hero through this pointer, so it can only be used from here on.
    characterBehaviour = this;
    SetStats();
    _isActive = false;
    SetEnabled(false);

    // The graphics come before the movement, which is handed them.
    graphics->Initialise(*this);
    movement->Initialise(*graphics, controls);
    _mainCameraCase = &CameraController::GetCamera(CameraType::GAME);
    enemyDetector->Initialise(*this);
    interaction->Initialise(*healthbarBehaviour, GetTransform());
    aimRingBehavior->Initialise(GetTransform());
    _experience->Initialise();
    CameraController::SetMainTarget(&GetTransform());

    if (GameController::SecondVersion()) {
        Orvelle::GlobalTimerTick::Instance()->RegisterTimer({this, &CharacterBehaviour::RegenerationPerSecond});
    }
}

void CharacterBehaviour::SetStats() {
    // The stats come first, as full health is read after them, and the bar is bound once the
    // health is set.
    _stats.Initialise();
    currentHealth = MaxHealth();
    healthbarBehaviour->Initialise(GetTransform(), *this, true, healthBarOffset);
}

void CharacterBehaviour::OnDestroy() {
    if (healthbarBehaviour) healthbarBehaviour->Destroy();
}

void CharacterBehaviour::Update() {
    // Stands before the test for activity, so the hands stay on the gun even when the rest of the
    // update is skipped.
    if (Weapon() && !_isOnTransport) Weapon()->UpdateHandRig();
    if (!_isActive) return;

    // The movement runs before the detector, so it works with the enemy known from the previous
    // pass. The bar and the ring come after it and read his position once it has had its turn.
    movement->CustomUpdate(IsCloseEnemyFound(), _closestEnemyBehaviour);
    if (_isOnTransport) {
        characterTransport->CustomUpdate();
    } else {
        enemyDetector->CustomUpdate();
    }
    if (_isPetActive) characterPetBase->CustomUpdate();
    healthbarBehaviour->FollowUpdate();
    aimRingBehavior->UpdatePosition();
    interaction->CustomUpdate();
}

void CharacterBehaviour::FixedUpdate() {
    if (Weapon() && !_isOnTransport) Weapon()->GunUpdate();
}

void CharacterBehaviour::Activate(bool check) {
    // A dead hero is refused in any case. With check set, an active one is left alone; without it,
    // everything below runs again, which a teleport relies on.
    if (isDead || (check && _isActive)) return;
    _isActive = true;
    SetEnabled(true);
    enemyDetector->ActivateDetector();
    // ActivateDetector has just switched the detector on, but a rider does not use it.
    if (_isOnTransport) enemyDetector->StopEnemyDetection();
    aimRingBehavior->Show();
    graphics->Activate();
    movement->ActivateControls();
    healthbarBehaviour->EnableBar();
    // The agent is not woken directly: OnNavMeshUpdated does that, and only if he stands on the
    // mesh.
    NavMeshController::InvokeOrSubscribe(*this);
}

void CharacterBehaviour::Disable() {
    // A second call does nothing, so the parts are not shut down twice.
    if (!_isActive) return;
    _isActive = false;
    SetEnabled(false);
    DisableAgent();
    graphics->Disable();
    movement->DisableControls();
    healthbarBehaviour->DisableBar();
    enemyDetector->DeactivateDetector();
    if (movement->IsMoving()) movement->StopMoving();
}

void CharacterBehaviour::Reload(bool resetHealth) {
    // Set before the bar is redrawn, so that it shows the refilled health.
    if (resetHealth) currentHealth = MaxHealth();
    healthbarBehaviour->EnableBar();
    healthbarBehaviour->RedrawHealth();
    graphics->Reload();
    if (Weapon()) Weapon()->Reload();
    Object().SetActive(true);
}

void CharacterBehaviour::ActivateTraining() {
    training->Initialise(movement->Visualizer(), *interaction);
}

// Where he stands

void CharacterBehaviour::ActivateAgent() {
    agent->SetEnabled(true);
    agent->SetStopped(false);
}

void CharacterBehaviour::DisableAgent() {
    agent->SetEnabled(false);
}

void CharacterBehaviour::OnNavMeshUpdated() {
    if (agent->IsOnNavMesh()) ActivateAgent();
}

void CharacterBehaviour::SetPositionAndRotation(const Vec3& position, const Engine::Quat& rotation) {
    GetTransform().SetPositionAndRotation(position, rotation);
    // An enabled agent keeps a position of its own; without the warp it would pull him back to the
    // old one.
    if (agent->IsActiveAndEnabled() && agent->IsOnNavMesh()) agent->Warp(position);
}

void CharacterBehaviour::TeleportToHome() {
    TeleportTo(HomePosition);
}

void CharacterBehaviour::TeleportInExit() {
    TeleportTo(ExitPosition);
}

void CharacterBehaviour::TeleportToBoss() {
    TeleportTo(BossPosition);
}

void CharacterBehaviour::TeleportTo(const Vec3& position) {
    SetPosition(position); // First, for his agent wakes only on the mesh, and he may come from the saucer.
    // Passing false makes this run in full even if he is already active, so that his agent is
    // looked at again in the new place.
    Activate(false);
    ResetDetector();
    GetOffTransport();
    graphics->PlayBounceAnimation();
}

void CharacterBehaviour::MoveForwardAndDisable(float duration) {
    // The agent would otherwise hold him to the mesh while the tween carries him.
    DisableAgent();
    // The path follows the world's forward axis, not the way he faces. A speed of 5 over 2 seconds
    // makes 10 units.
    const Vec3 way = Engine::Forward * movement->MovementSettings().MoveSpeed * duration;
    Orvelle::DOMove(*this, GetTransform().Position() + way, duration)->OnComplete({this, &CharacterBehaviour::Disable});
}

// Health

void CharacterBehaviour::TakeDamage(float damage) {
    if (isDead) return;
    SetHealth(currentHealth - damage);
    Audio::TapPeekVibrate();
    // SetHealth stops at 0, so a hit of 50 on a health of 30 lands exactly here. The number shown
    // below is still the full 50.
    if (currentHealth <= 0.0f) OnDeath();
    ShowHit(damage, GetTransform().Position());
}

void CharacterBehaviour::Heal(float amount) {
    // At full health nothing is set, so the regeneration each second does not keep refreshing the
    // bar.
    if (_isActive && !Engine::Approximately(currentHealth, MaxHealth())) SetHealth(currentHealth + amount);
}

void CharacterBehaviour::RestoreHealth(bool withEffect) {
    // At full health the particles and the sound are left out too, even when the effect is asked
    // for.
    if (Engine::Approximately(currentHealth, MaxHealth())) return;
    SetHealth(MaxHealth());
    if (!withEffect) return;
    healingParticle->Play();
    Audio::PlaySound(Audio::Sounds().heal, Audio::itemsVolume);
}

// Damage and healing both pass through here, which keeps the health between 0 and the maximum and
// tells the bar. SetStats and Reload write the field themselves and see to the bar on their own.
void CharacterBehaviour::SetHealth(float health) {
    currentHealth = glm::clamp(health, 0.0f, MaxHealth());
    healthbarBehaviour->OnHealthChanged();
}

void CharacterBehaviour::RegenerationPerSecond() {
    Heal(ChestMaster::Instance()->GetInventory().TotalAttributesWithWeapon().Regeneration);
}

void CharacterBehaviour::SetArmor(ProtectionType type, int value) {
    _stats.SetArmor(type, value);
    // New armour also fills his health up to the present maximum, without particles or sound.
    RestoreHealth(false);
}

void CharacterBehaviour::SetArmorSecondVersion(int hp) {
    _stats.SetArmorSecondVersion(hp);
    RestoreHealth(false);
}

void CharacterBehaviour::OnDeath() {
    if (isDead) return;
    // Set before anything is put away: from here on TakeDamage and Activate turn back at once,
    // even if something called below leads to them.
    isDead = true;
    _isActive = false;
    SetEnabled(false);
    GetOffTransport(); // This hands him his weapon again, so it comes before the rest is put away.
    healthbarBehaviour->DisableBar();
    enemyDetector->DeactivateDetector();
    aimRingBehavior->Hide();
    graphics->OnDeath();
    OnPlayerDeath.Raise();

    auto* const body = dynamic_cast<CharacterGraphics*>(graphics.Get());
    // Graphics of another class have no death animation length to ask for, so the default stands
    // in.
    const float fall = body ? body->GetDeathAnimationLength() : CharacterGraphics::DefaultDeathSeconds;
    Orvelle::Tween::DelayedCall(fall, {this, &CharacterBehaviour::Revive});
}

void CharacterBehaviour::Revive() {
    // Must be cleared before Activate, which refuses a dead hero. The move home also comes
    // earlier, so that the agent finds the mesh beneath him.
    isDead = false;
    SetPosition(HomePosition);
    ResetDetector();
    Reload(true);
    Activate(false);
    graphics->OnRevive();
    interaction->MoneyInventory().ResetMoneySlots();
}

// Fighting

void CharacterBehaviour::SetGun(const Engine::Asset<WeaponData>& weaponData, bool playBounceAnimation,
                                bool playAnimation, bool playParticle) {
    // The flags are named because their order differs: the parameters begin with the bounce, the
    // structure with the animation.
    weapons.SetOwned(weaponData, {.anim = playAnimation, .bounce = playBounceAnimation, .particle = playParticle});
}

void CharacterBehaviour::SpawnWeapon() {
    // The rig is blended in even when there is no weapon to show.
    graphics->EnableRig();
    if (!Weapon()) return;
    Weapon()->Object().SetActive(true);
    Orvelle::DOScale(*Weapon(), 1.0f, 0.2f)->SetCustomEasing(Orvelle::Ease::GetCustomEasingFunction("BackOutLight"));
}

void CharacterBehaviour::OnGunShooted() {
    graphics->OnShoot();
    Audio::TapPopVibrate();
}

BaseEnemyBehaviour* CharacterBehaviour::GetClosestEnemy() {
    return characterBehaviour->enemyDetector->ClosestEnemy();
}

void CharacterBehaviour::OnCloseEnemyChanged(BaseEnemyBehaviour* enemyBehavior) {
    _closestEnemyBehaviour = enemyBehavior;
    _isCloseEnemyFound = enemyBehavior != nullptr;
    if (!enemyBehavior && !_isOnTransport) movement->DefaultMovement();
    // Losing the enemy always reaches the camera, which frees it from its old target. A new enemy
    // is passed on only while he stands still.
    if (!enemyBehavior || !movement->IsMoving()) CameraController::SetEnemyTarget(enemyBehavior);
}

void CharacterBehaviour::ResetDetector() {
    // Setting the radius renews the contacts. It is read only then, as a dismount may change the weapon meanwhile.
    const auto renew = [this] { enemyDetector->SetRadius(enemyDetector->DetectorRadius()); };
    Orvelle::Tween::NextFrame({this, renew}, 2, false, Orvelle::TweenType::FixedTick);
}

// Companions

void CharacterBehaviour::SummonPet() {
    // Removing the old pet first keeps him from ever having two.
    UnsummonPet();
    _isPetActive = true;
    const Pet& pet = PetShop::Instance()->GetCurrentPet();
    Engine::SceneObject& object =
        pet.PrefabPet()->Instantiate(GetTransform().Position() - Engine::Forward, Engine::NoRotation);
    characterPetBase = object.GetComponent<CharacterPetBase>();
    characterPetBase->Initialise(pet);
}

void CharacterBehaviour::UnsummonPet() {
    // The pointer is cleared below, so calling this without a pet, or twice in a row, does
    // nothing.
    if (!characterPetBase) return;
    _isPetActive = false;
    characterPetBase->Object().Destroy();
    characterPetBase = nullptr;
}

void CharacterBehaviour::SummonTransport() {
    if (_isOnTransport) {
        GetOffTransport();
    } else {
        GetOnTransport();
    }
}

void CharacterBehaviour::GetOnTransport() {
    if (_isOnTransport) return;
    // Set before the event, so that listeners already find him riding. One of them is the aim
    // ring, which hides itself.
    _isOnTransport = true;
    OnEnterTransport.Raise();

    Transport& transport = Garage::Instance()->GetCurrentTransport();
    // As a child of his transform, the vehicle moves along with him.
    Engine::SceneObject& object = transport.PrefabTransport()->Instantiate(&GetTransform());
    object.SetActive(true);
    characterTransport = object.GetComponent<CharacterTransport>();
    characterTransport->Initialise(*graphics, Weapon(), *movement, transport);
}

void CharacterBehaviour::GetOffTransport() {
    // Teleports and death call this without asking whether he rides, so on foot it has to do
    // nothing.
    if (!_isOnTransport) return;
    // The vehicle must hand back what it took over while it still exists, hence before its object
    // is destroyed.
    characterTransport->UnloadTransport(*graphics, Weapon(), GetTransform());
    characterTransport->Object().Destroy();
    characterTransport = nullptr;
    // Cleared before the event and before the weapon is applied again, because GripWeight()
    // answers 0 for as long as he counts as riding.
    _isOnTransport = false;
    OnExitTransport.Raise();
    weapons.Reapply();
}

void CharacterBehaviour::PlayUpgradeEffect() {
    upgradeParticle->Play();
}

void CharacterBehaviour::PlayLevelUpEffect() {
    levelUpParticle->Play();
}

} // namespace Skyhaul
