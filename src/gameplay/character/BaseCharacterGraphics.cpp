/*
 * Drives the hero's animator, hand rig and weapon mounts on behalf of the classes derived from it.
 * Initialise must run before the rest: it finds the layers, wraps the controller so that clips can
 * be replaced, and records the upright pose that leaning starts from. Choosing a weapon sets the
 * layer weights, the layer for shots and the rig's weight together, while a ride overrides the rig
 * until he dismounts. Changes of the rig's weight share one tween handle, so a new blend replaces
 * the one under way.
 */
#include "gameplay/character/BaseCharacterGraphics.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "framework/tween/TransformTweens.h"
#include "framework/tween/Tween.h"
#include "gameplay/character/ArmorMeshHandler.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/weapons/WeaponType.h"
#include "progression/items/ItemType.h"

namespace Skyhaul {
namespace {

using Engine::Vec3;
using Easing = Orvelle::Ease::Type;

constexpr int ANIMATION_SHOT_HASH = Engine::HashOf("Shot");
constexpr int ANIMATION_HIT_HASH = Engine::HashOf("Hit");
constexpr int JUMP_ANIMATION_HASH = Engine::HashOf("Jump");
constexpr int GRUNT_ANIMATION_HASH = Engine::HashOf("Grunt");

constexpr float RigBlendSeconds = 0.2f;
constexpr float LeanSeconds = 0.25f;

/// Drops a hand and brings it back.
void Dip(Engine::Transform& hand) {
    constexpr float Depth = 0.5f;
    // The height is read when the drop has ended, so the hand climbs 0.5 from its lowest point.
    // Reading it before the drop would leave the hand 0.5 too high.
    const auto rise = [&hand] {
        Orvelle::DOMoveY(hand, hand.Position().y + Depth, 0.15f)->SetEasing(Easing::SineInOut);
    };
    Orvelle::DOMoveY(hand, hand.Position().y - Depth, 0.1f)->SetEasing(Easing::SineOut)->OnComplete({&hand, rise});
}

} // namespace

void BaseCharacterGraphics::Describe(Engine::Fields& fields) {
    fields("characterAnimator", characterAnimator);
    fields("armorMeshHandler", armorMeshHandler);
    fields("movementSettings", movementSettings);
    fields("movementAimingSettings", movementAimingSettings);
    fields("mainRig", mainRig);
    fields("leftHandRig", leftHandRig);
    fields("rightHandRig", rightHandRig);
    fields("leftHandController", leftHandController);
    fields("rightHandController", rightHandController);
    fields("rootHolderMovingTransform", rootHolderMovingTransform);
    fields("meleeWeaponHolderTransform", meleeWeaponHolderTransform);
    fields("pistolHolderTransform", pistolHolderTransform);
    fields("shootGunHolderTransform", shootGunHolderTransform);
    fields("rocketHolderTransform", rocketHolderTransform);
    fields("minigunHolderTransform", minigunHolderTransform);
    fields("teslaHolderTransform", teslaHolderTransform);
    fields("rootHolderMoveZ", rootHolderMoveZ);
    fields("rootHolderRotateY", rootHolderRotateY);
    fields("rootHolderRotateX", rootHolderRotateX);
}

void BaseCharacterGraphics::Initialise(CharacterBehaviour& hero) {
    characterBehaviour = &hero;
    // The wrapper takes over the animator's present controller and is kept, because OverrideClips
    // changes its clips later and assigns it again.
    _animatorOverrideController = std::make_shared<Engine::AnimatorOverrideController>(characterAnimator->Controller());
    characterAnimator->SetController(_animatorOverrideController);
    rangedLayerIndex = characterAnimator->LayerIndex("Ranged Layer");
    meleeLayerIndex = characterAnimator->LayerIndex("Melee Layer");
    transportLayerIndex = characterAnimator->LayerIndex("Transport Layer");
    PlayBounceAnimation();

    // Both poses are worked out once from the mount at rest, so this must happen before the first
    // lean; otherwise a leaning pose would count as upright. With the default settings the running
    // pose lies 0.5 forward and is tilted by 25 degrees.
    rootHolderInitialLocalPosition = rootHolderMovingTransform->LocalPosition();
    rootHolderInitialLocalRotation = rootHolderMovingTransform->LocalRotation();
    adjustedLocalPosition = rootHolderInitialLocalPosition + Vec3(0.0f, rootHolderRotateY, rootHolderMoveZ);
    // Multiplied on the right, the tilt turns about the mount's own axis rather than its parent's.
    adjustedLocalRotation = rootHolderInitialLocalRotation * Engine::AngleAxis(rootHolderRotateX, Engine::Right);
}

// Every type other than Ranged counts as melee. GripWeapon receives the weight as an argument
// because currentLayerIndex still names the previous weapon's layer at that point; an override
// that asked GripWeight() would get the old answer.
void BaseCharacterGraphics::SetWeaponType(WeaponType type) {
    const bool ranged = type == WeaponType::Ranged;
    GripWeapon(ranged ? 1.0f : 0.0f);
    characterAnimator->SetLayerWeight(rangedLayerIndex, ranged ? 1.0f : 0.0f);
    characterAnimator->SetLayerWeight(meleeLayerIndex, ranged ? 0.0f : 1.0f);
    currentLayerIndex = ranged ? rangedLayerIndex : meleeLayerIndex;
}

// Mounting leaves the weapon layers and currentLayerIndex as they are and only takes the hands off
// the gun. Dismounting runs SetWeaponType, which brings back the layers and the grip together.
void BaseCharacterGraphics::SetTransportLayer(int value, WeaponType type) {
    characterAnimator->SetLayerWeight(transportLayerIndex, static_cast<float>(value));
    if (value >= 1) {
        SetRigWeight(0.0f);
    } else {
        SetWeaponType(type);
    }
}

// Starts from 0 whatever the present weight is, so the hands visibly reach for the weapon.
// SetRigWeight instead goes on from where the rig stands.
void BaseCharacterGraphics::EnableRig() {
    BlendRig(0.0f, 1.0f);
}

void BaseCharacterGraphics::SetRigWeight(float weight) {
    BlendRig(mainRig->Weight(), weight);
}

// currentLayerIndex alone is not enough, as it keeps naming the ranged layer during a ride.
float BaseCharacterGraphics::GripWeight() const {
    const bool holdsGun = currentLayerIndex == rangedLayerIndex && !characterBehaviour->IsOnTransport();
    return holdsGun ? 1.0f : 0.0f;
}

void BaseCharacterGraphics::BlendRig(float from, float to) {
    // Two running blends would both write the weight in each frame, so the old one ends first.
    Orvelle::KillActive(rigWeightCase);
    rigWeightCase = Orvelle::Tween::DoFloat(from, to, RigBlendSeconds, {mainRig.Get(), &Engine::Rig::SetWeight});
}

void BaseCharacterGraphics::LeanRootHolder(bool running) {
    // A change of direction halfway must stop the earlier lean, or the two would pull the mount
    // towards different poses.
    Orvelle::KillActive(rootHolderPositionTweenCase);
    Orvelle::KillActive(rootHolderRotationTweenCase);
    const Engine::Transform& holder = *rootHolderMovingTransform;
    rootHolderPositionTweenCase =
        Orvelle::DOLocalMove(holder, running ? adjustedLocalPosition : rootHolderInitialLocalPosition, LeanSeconds);
    rootHolderRotationTweenCase =
        Orvelle::DOLocalRotate(holder, running ? adjustedLocalRotation : rootHolderInitialLocalRotation, LeanSeconds);
}

void BaseCharacterGraphics::OverrideClips(std::initializer_list<ClipOverride> overrides) {
    for (const auto& [slot, clip] : overrides) _animatorOverrideController->OverrideClip(slot, clip);
    characterAnimator->SetController(_animatorOverrideController); // It takes the new clips up where they are.
}

void BaseCharacterGraphics::SetIdleAnimation(const Engine::Asset<Engine::AnimationClip>& clip) {
    // Both slots take the same clip, so his stance is the same in either idle state.
    OverrideClips({{"Idle", clip}, {"Shot Idle", clip}});
}

void BaseCharacterGraphics::SetShootingAnimation(const Engine::Asset<Engine::AnimationClip>& clip) {
    OverrideClips({{"Shot", clip}});
}

void BaseCharacterGraphics::SetTransportAnimations(const Engine::Asset<Engine::AnimationClip>& idle,
                                                   const Engine::Asset<Engine::AnimationClip>& movement) {
    OverrideClips({{"TransportIdle", idle}, {"TransportMovement", movement}});
}

void BaseCharacterGraphics::OnShoot() {
    // Played directly rather than by a trigger, on the layer that SetWeaponType chose last.
    characterAnimator->Play(ANIMATION_SHOT_HASH, currentLayerIndex);
}

void BaseCharacterGraphics::PlayBounceAnimation() {
    // An earlier bounce would go on writing the scale over the 0.6 set below, from which the new
    // one grows back to full size.
    Orvelle::KillActive(bounceAnimation);
    GetTransform().SetLocalScale(Vec3(0.6f));
    bounceAnimation = Orvelle::DOScale(*this, 1.0f, {0.4f, 0.1f})->SetEasing(Easing::BackOut);
}

void BaseCharacterGraphics::PlayHitAnimation() {
    characterAnimator->SetTrigger(ANIMATION_HIT_HASH);
}

void BaseCharacterGraphics::Jump() {
    characterAnimator->SetTrigger(JUMP_ANIMATION_HASH);
    // The hands must let go at once. A blend still running would overwrite the zero in the next
    // frame, so it is stopped first. The weight then stays at 0 until a later blend raises it.
    Orvelle::KillActive(rigWeightCase);
    mainRig->SetWeight(0.0f);
}

void BaseCharacterGraphics::Grunt() {
    characterAnimator->SetTrigger(GRUNT_ANIMATION_HASH);
    Dip(*leftHandController);
    Dip(*rightHandController);
}

void BaseCharacterGraphics::SetArmorMesh(ArmorPart part, const Engine::Asset<Engine::Mesh>& mesh) {
    armorMeshHandler->SetArmorMesh(part, mesh);
}

void BaseCharacterGraphics::SetArmorMesh(ItemType type, const Engine::Asset<Engine::Mesh>& mesh) {
    // The conversion yields nothing for types that are not armour; these are logged and leave the
    // meshes untouched.
    if (const auto part = ArmorMeshHandler::TryConvertItemTypeToArmorPart(type)) return SetArmorMesh(*part, mesh);
    Engine::Log::Error("The item type {} is not part of the armour.", Engine::NameOf(type));
}

} // namespace Skyhaul
