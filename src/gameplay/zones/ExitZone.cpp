/*
 * Ends a world by flying the hero away. A touch on the trigger leads to Board, which takes control
 * from the hero and glides him to the boarding point; the end of that tween runs TakeOff, which
 * sends him home, starts the flight animation and loads the next level when its clip is over. The
 * steps are chained by callbacks, so each waits for the one before.
 */
#include "gameplay/zones/ExitZone.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/audio/AudioController.h"
#include "framework/tween/TransformTweens.h"
#include "framework/tween/Tween.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/CharacterInteraction.h"
#include "gameplay/character/CharacterMovement.h"
#include "shell/camera/CameraController.h"
#include "shell/startup/GameController.h"

namespace Skyhaul {

namespace Audio = Orvelle::AudioController;

void ExitZone::Describe(Engine::Fields& fields) {
    fields("saucerAnimator", saucerAnimator);
    fields("saucerTransform", saucerTransform);
    fields("triggerCollider", triggerCollider);
    fields("playerBoardingPoint", playerBoardingPoint);
    fields("tubeParticle", tubeParticle);
    fields("idleAnimationState", idleAnimationState);
    fields("flightAnimationTrigger", flightAnimationTrigger);
    fields("moveDuration", moveDuration, Engine::AtLeast(0));
}

float ExitZone::GetAnimationClipLength(Engine::Animator& animator, std::string_view clipName) {
    constexpr float DefaultLength = 2.0f;
    // A missing clip counts as 2 seconds, so the next level still loads.
    return animator.ClipLength(clipName).value_or(DefaultLength);
}

void ExitZone::Initialise() {
    saucerAnimator->Play(idleAnimationState);
}

void ExitZone::OnTriggerEnter(Engine::Collider& /*other*/) {
    if (playerInZone) return;
    playerCharacter = CharacterBehaviour::Instance();
    // Set only when there is a hero, so a touch without one leaves the exit open for a later try.
    playerInZone = playerCharacter != nullptr;
    if (playerInZone) Board();
}

void ExitZone::Board() {
    CameraController::SetMainTarget(nullptr);
    playerCharacter->Disable();
    playerCharacter->Movement().DisableControls();
    playerCharacter->GetOffTransport();
    playerCharacter->SummonPet();
    // Hidden for the glide only; TakeOff shows it again.
    playerCharacter->Interaction().MoneyTargetPoint().Object().SetActive(false);

    Orvelle::DOMove(*playerCharacter, playerBoardingPoint->Position(), moveDuration)
        ->SetEasing(Orvelle::Ease::Type::SineInOut)
        ->OnComplete({this, &ExitZone::TakeOff});
    Audio::PlaySound(Audio::Sounds().UFOExit, Audio::characterVolume);
}

void ExitZone::TakeOff() {
    playerCharacter->TeleportToHome();
    playerCharacter->Disable(); // Until the next world starts: unseen, he could walk into a vendor that is about to go.
    playerCharacter->Interaction().MoneyTargetPoint().Object().SetActive(true);

    tubeParticle->Stop();
    saucerAnimator->SetTrigger(flightAnimationTrigger);
    // The trigger's name also looks up the clip, so the two must stay the same. A clip of 3.5
    // seconds loads the level 3.5 seconds after the trigger is set.
    Orvelle::Tween::DelayedCall(GetAnimationClipLength(*saucerAnimator, flightAnimationTrigger),
                                {this, [] { GameController::Instance()->LoadNextLevel(); }});
}

} // namespace Skyhaul
