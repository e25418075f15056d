/*
 * Runs a drop through its life: Initialise resets the pooled object, Throw moves it, OnLanded
 * starts the pick-up delays, and Pick either hides it or flies it to the hero, with the credit
 * given on arrival. Leaving the level cuts this short through AutoPick. Moves and delays sit in
 * one list, so that EndPendingWork can stop them together when a life ends or a new one begins.
 */
#include "gameplay/drops/ItemDropBehaviour.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "framework/tween/TransformTweens.h"
#include "framework/tween/Tween.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/CharacterInteraction.h"
#include "shell/levels/LevelController.h"

namespace Skyhaul {

void ItemDropBehaviour::Describe(Engine::Fields& fields) {
    fields("triggerRef", triggerRef);
    fields("animator", animator);
    fields("useAutoPickup", useAutoPickup);
}

void ItemDropBehaviour::Initialise(const Skyhaul::DropData& data, float touchDelay, float flightDelay,
                                   bool /*ignoreCollector*/) {
    EndPendingWork();
    // Older claims compare this number, so they stop matching from here on.
    ++life;
    dropData = data;
    availableToPickDelay = touchDelay;
    autoPickDelay = flightDelay;
    isPicked = false;
    animator->SetEnabled(false);
}

void ItemDropBehaviour::Throw(const Engine::Vec3& position, const Engine::Curve& movemenHorizontalCurve,
                              const Engine::Curve& movementVerticalCurve, float time) {
    LevelController::OnPlayerExitLevelEvent.Add(this, &ItemDropBehaviour::AutoPick);
    triggerRef->SetEnabled(false);
    throwTweenCases.push_back(
        Orvelle::DOMoveXZ(*this, position.x, position.z, time)->SetCurveEasing(movemenHorizontalCurve));
    // Both moves last equally long; the landing hangs on this one alone, so that it runs once.
    throwTweenCases.push_back(Orvelle::DOMoveY(*this, position.y, time)
                                  ->SetCurveEasing(movementVerticalCurve)
                                  ->OnComplete({this, &ItemDropBehaviour::OnLanded}));
}

void ItemDropBehaviour::OnLanded() {
    animator->SetEnabled(true);
    throwTweenCases.push_back(
        Orvelle::Tween::DelayedCall(availableToPickDelay, {this, [this] { triggerRef->SetEnabled(true); }}));
    if (autoPickDelay == NoAutoPick) return;
    // Counted from the landing like the delay above: with 0.5 and 2, the hero can touch it after
    // half a second, and it flies to him by itself after two.
    throwTweenCases.push_back(Orvelle::Tween::DelayedCall(autoPickDelay, {this, [this] { Pick(true); }}));
}

void ItemDropBehaviour::Pick(bool moveToPlayer) {
    if (isPicked) return;
    isPicked = true;
    // Stops the throw and the delays before the flight joins the same list; done later, it would
    // kill the flight too.
    EndPendingWork();
    SetLying(false);
    if (!moveToPlayer) return Object().SetActive(false);

    CharacterBehaviour::Instance()->Interaction().OnItemFlying(*this);
    throwTweenCases.push_back(
        Orvelle::DoFollow(*this, CharacterBehaviour::GetCollectedItemMovePoint(), FlightSpeed, 0.0f, 0.0f)
            ->OnComplete({this, &ItemDropBehaviour::OnReachedPlayer}));
}

void ItemDropBehaviour::OnReachedPlayer() {
    CharacterBehaviour::Instance()->Interaction().OnItemPicked(*this, true);
    Object().SetActive(false);
}

void ItemDropBehaviour::AutoPick() {
    // Credited here because Pick(false) credits nothing. A drop already picked has left the event,
    // so it isn't credited a second time this way.
    if (useAutoPickup) CharacterBehaviour::Instance()->Interaction().OnItemPicked(*this, false);
    Pick(false);
}

void ItemDropBehaviour::OnDisable() {
    isPicked = true; // However it went back to its pool, this life is over.
    EndPendingWork();
}

void ItemDropBehaviour::SetLying(bool lying) {
    animator->SetEnabled(lying);
    triggerRef->SetEnabled(lying);
}

void ItemDropBehaviour::EndPendingWork() {
    LevelController::OnPlayerExitLevelEvent.RemoveAll(this);
    for (const auto& tween : throwTweenCases) Orvelle::KillActive(tween);
    throwTweenCases.clear();
}

} // namespace Skyhaul
