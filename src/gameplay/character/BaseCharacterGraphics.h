#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "framework/tween/TweenCase.h"
#include "gameplay/character/ArmorPart.h"
#include "gameplay/character/MovementSettings.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace Engine {
class Animator;
class AnimatorOverrideController;
class Mesh;
class Rig;
class TwoBoneConstraint;
struct AnimationClip;
} // namespace Engine

namespace Skyhaul {

class ArmorMeshHandler;
class CharacterBehaviour;
enum class ItemType;
enum class WeaponType;

/// The hero's body: its animator layers, the rig that puts his hands on a gun, the weapons' mounts and his armour.
class BaseCharacterGraphics : public Engine::Component {
public:
    virtual void Initialise(CharacterBehaviour& hero);
    virtual void OnMovingStarted() = 0;
    virtual void OnMovingStoped() = 0;
    virtual void OnMoving(float speedPercent, const Engine::Vec3& direction, bool isTargetFound,
                          WeaponType currentWeaponType) = 0;
    virtual void OnDeath() {}
    virtual void OnRevive() {}
    virtual void Unload() = 0;
    virtual void Reload() = 0;
    virtual void Disable() = 0;
    virtual void Activate() = 0;

    void SetWeaponType(WeaponType type);
    void SetTransportLayer(int value, WeaponType type); ///< 1 on mounting, 0 on dismounting.
    void EnableRig();
    void SetRigWeight(float weight);

    void SetIdleAnimation(const Engine::Asset<Engine::AnimationClip>& clip);
    void SetShootingAnimation(const Engine::Asset<Engine::AnimationClip>& clip);
    void SetTransportAnimations(const Engine::Asset<Engine::AnimationClip>& idle,
                                const Engine::Asset<Engine::AnimationClip>& movement);

    void OnShoot();
    void PlayBounceAnimation();
    void PlayHitAnimation();
    void Jump();
    void Grunt();

    void SetArmorMesh(ArmorPart part, const Engine::Asset<Engine::Mesh>& mesh);
    void SetArmorMesh(ItemType type, const Engine::Asset<Engine::Mesh>& mesh);

    const Skyhaul::MovementSettings& MovementSettings() const { return movementSettings; }
    const Skyhaul::MovementSettings& MovementAimingSettings() const { return movementAimingSettings; }
    Engine::TwoBoneConstraint& LeftHandRig() const { return *leftHandRig; }
    Engine::TwoBoneConstraint& RightHandRig() const { return *rightHandRig; }
    Engine::Transform& MeleeWeaponHolderTransform() const { return *meleeWeaponHolderTransform; }
    Engine::Transform& PistolHolderTransform() const { return *pistolHolderTransform; }
    Engine::Transform& ShootGunHolderTransform() const { return *shootGunHolderTransform; }
    Engine::Transform& RocketHolderTransform() const { return *rocketHolderTransform; }
    Engine::Transform& MinigunHolderTransform() const { return *minigunHolderTransform; }
    Engine::Transform& TeslaHolderTransform() const { return *teslaHolderTransform; }

protected:
    /// Leans the guns' mounts into the run, or sets them upright again.
    void LeanRootHolder(bool running);
    /// The rig's weight for the weapon in hand: 1 while he holds a gun on foot, else 0.
    float GripWeight() const;
    /// A weapon has come into his hand that wants the rig at `weight`.
    virtual void GripWeapon(float weight) { SetRigWeight(weight); }

    Engine::Ref<Engine::Animator> characterAnimator;
    Engine::Ref<Engine::Rig> mainRig;
    Engine::Ref<Engine::Transform> rootHolderMovingTransform;
    Engine::Ref<CharacterBehaviour> characterBehaviour;

private:
    using ClipOverride = std::pair<std::string_view, Engine::Asset<Engine::AnimationClip>>;

    void Describe(Engine::Fields& fields) override;
    void BlendRig(float from, float to);
    void OverrideClips(std::initializer_list<ClipOverride> overrides);

    Engine::Ref<ArmorMeshHandler> armorMeshHandler;
    Skyhaul::MovementSettings movementSettings;
    Skyhaul::MovementSettings movementAimingSettings;
    Engine::Ref<Engine::TwoBoneConstraint> leftHandRig;
    Engine::Ref<Engine::TwoBoneConstraint> rightHandRig;
    Engine::Ref<Engine::Transform> leftHandController;
    Engine::Ref<Engine::Transform> rightHandController;
    Engine::Ref<Engine::Transform> meleeWeaponHolderTransform;
    Engine::Ref<Engine::Transform> pistolHolderTransform;
    Engine::Ref<Engine::Transform> shootGunHolderTransform;
    Engine::Ref<Engine::Transform> rocketHolderTransform;
    Engine::Ref<Engine::Transform> minigunHolderTransform;
    Engine::Ref<Engine::Transform> teslaHolderTransform;
    float rootHolderMoveZ = 0.5f;    ///< Metres forward while running.
    float rootHolderRotateY = 0.0f;  ///< Metres up while running.
    float rootHolderRotateX = 25.0f; ///< Degrees of lean while running.

    int rangedLayerIndex = 0;
    int meleeLayerIndex = 0;
    int transportLayerIndex = 0;
    int currentLayerIndex = 0; ///< The weapon's, on which a shot plays.
    Engine::Asset<Engine::AnimatorOverrideController>
        _animatorOverrideController; ///< The clips of his weapon and ride.
    Engine::Vec3 rootHolderInitialLocalPosition = Engine::Zero;
    Engine::Quat rootHolderInitialLocalRotation = Engine::NoRotation;
    Engine::Vec3 adjustedLocalPosition = Engine::Zero;
    Engine::Quat adjustedLocalRotation = Engine::NoRotation;
    Orvelle::TweenHandle rigWeightCase;
    Orvelle::TweenHandle bounceAnimation;
    Orvelle::TweenHandle rootHolderPositionTweenCase;
    Orvelle::TweenHandle rootHolderRotationTweenCase;
};

} // namespace Skyhaul
