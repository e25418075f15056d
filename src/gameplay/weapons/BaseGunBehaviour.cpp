/*
 * Holds what guns and blades share: the damage range, the pose of the hero's hands and the pop in
 * scale. Initialise has to run before anything that needs Hero(), damage included, and
 * InitialiseCharacter before UpdateHandRig, which writes to the rig targets stored there. Derived
 * weapons widen these methods and call the base version from their own.
 */
#include "gameplay/weapons/BaseGunBehaviour.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Rig.h"
#include "engine/content/Fields.h"
#include "framework/tween/TransformTweens.h"
#include "framework/utilities/CoreExtensions.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "gameplay/character/CharacterBehaviour.h"

namespace Skyhaul {

void BaseGunBehaviour::Describe(Engine::Fields& fields) {
    fields("characterShootAnimation", characterShootAnimation);
    fields("characterIdleAnimation", characterIdleAnimation);
    fields("leftHandHolder", leftHandHolder);
    fields("rightHandHolder", rightHandHolder);
    fields("graphicsObject", graphicsObject);
    fields("data", data);
    fields("targetLayers", targetLayers);
}

void BaseGunBehaviour::OnDestroy() {
    Orvelle::KillActive(bounceTweenCase);
}

void BaseGunBehaviour::Initialise(CharacterBehaviour& hero) {
    characterBehaviour = &hero;
    // Virtual, so a derived weapon also refreshes its cooldown, spread or radius whenever
    // Initialise runs.
    RecalculateDamage();
}

void BaseGunBehaviour::InitialiseCharacter(BaseCharacterGraphics& graphics) {
    leftHandRigTarget = &graphics.LeftHandRig().Target();
    rightHandRigTarget = &graphics.RightHandRig().Target();
    graphics.SetIdleAnimation(characterIdleAnimation);
    graphics.SetShootingAnimation(characterShootAnimation);
}

void BaseGunBehaviour::PlaceGun(BaseCharacterGraphics& graphics) {
    GetTransform().SetParent(&Holder(graphics));
    Orvelle::ResetLocal(GetTransform());
}

void BaseGunBehaviour::SetGraphicsState(bool state) {
    graphicsObject->SetActive(state);
}

void BaseGunBehaviour::RecalculateDamage() {
    const CharacterStats& stats = Hero().Stats();
    // Power adds to a base scale of 1, so zero power leaves the damage as authored. With a factor
    // of 0.1, a power of 5 and a multiplier of 1, the scale is 1.5 and a base of 7 gives 10.5, cut
    // to 10.
    const float scale = data->PowerScalingFactor() * static_cast<float>(stats.Power()) + 1.0f;
    const auto scaled = [&](int base) {
        return Engine::TruncateToInt(static_cast<float>(base) * scale * stats.BulletDamageMultiplier());
    };
    SetDamage(scaled(data->Damage().firstValue), scaled(data->Damage().secondValue));
}

void BaseGunBehaviour::PlayBounceAnimation() {
    // A bounce still running would fight the new one over the same scale.
    Orvelle::KillActive(bounceTweenCase);
    GetTransform().SetLocalScale(Engine::Vec3(0.6f));
    bounceTweenCase = Orvelle::DOScale(*this, 1.0f, 0.4f)->SetEasing(Orvelle::Ease::Type::BackOut);
}

void BaseGunBehaviour::UpdateHandRig() {
    leftHandRigTarget->SetPositionAndRotation(leftHandHolder->Position(), leftHandHolder->Rotation());
    rightHandRigTarget->SetPositionAndRotation(rightHandHolder->Position(), rightHandHolder->Rotation());
}

CharacterBehaviour& BaseGunBehaviour::Hero() const {
    return *characterBehaviour;
}

} // namespace Skyhaul
