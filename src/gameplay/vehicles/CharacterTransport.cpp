/*
 * Seats the hero on a vehicle, switches his movement to the vehicle's settings and animates the
 * ride. Initialise records the resting pose, and each update sets the bob and the lean relative to
 * it. The effects follow the movement's start and stop events. UnloadTransport puts back the
 * hero's body and default movement, and needs Initialise to have run.
 */
#include "gameplay/vehicles/CharacterTransport.h"

#include "engine/animation/AnimationClip.h"
#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "framework/utilities/CoreExtensions.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "gameplay/character/CharacterMovement.h"
#include "gameplay/weapons/BaseGunBehaviour.h"
#include "progression/vendors/Transport.h"

#include <algorithm>

namespace Skyhaul {

using namespace Engine;

namespace {

/// Moves the hero's body under `parent`, posed and armed for riding or for walking.
void PlaceRider(BaseCharacterGraphics& graphics, BaseGunBehaviour* gun, Transform& parent, bool riding) {
    graphics.GetTransform().SetParent(&parent);
    // Reset after the change of parent, so that the body sits exactly at the new parent's origin.
    Orvelle::ResetLocal(graphics.GetTransform());
    // Without a gun the melee type stands in for the missing weapon.
    graphics.SetTransportLayer(riding ? 1 : 0, gun ? gun->WeaponType() : WeaponType::Melee);
    if (gun) gun->SetGraphicsState(!riding);
}

} // namespace

void CharacterTransport::Describe(Fields& fields) {
    fields("animateTransform", animateTransform);
    fields("rotateTransform", rotateTransform);
    fields("driverRoot", driverRoot);
    fields("fireParticle", fireParticle);
    fields("windParticle", windParticle);
    fields("idleAnimationClip", idleAnimationClip);
    fields("movementAnimationClip", movementAnimationClip);
    fields("hoverAmplitude", hoverAmplitude, AtLeast(0));
    fields("hoverFrequency", hoverFrequency, AtLeast(0));
    fields("tiltModifier", tiltModifier, AtLeast(0));
    fields("maxTiltAngle", maxTiltAngle, AtLeast(0));
}

void CharacterTransport::Initialise(BaseCharacterGraphics& graphics, BaseGunBehaviour* gun,
                                    CharacterMovement& itsMovement, Transport& record) {
    movement = &itsMovement;
    transport = &record;
    PlaceRider(graphics, gun, *driverRoot, true);
    graphics.SetTransportAnimations(idleAnimationClip, movementAnimationClip);
    initialHoverPosition = animateTransform->LocalPosition();
    initialRotation = rotateTransform->LocalRotation();
    // Starts from the present heading, so the first Lean does not take the vehicle's initial
    // direction for a turn.
    previousForward = GetTransform().Forward();

    SetTransportMovementSettings();
    // The events report only later changes; a hero who mounts while moving needs the effects
    // started here.
    if (movement->IsMoving()) StartEffect();
    movement->OnMovementStarted.Add(this, &CharacterTransport::StartEffect);
    movement->OnMovementStopped.Add(this, &CharacterTransport::StopEffect);
}

void CharacterTransport::UnloadTransport(BaseCharacterGraphics& graphics, BaseGunBehaviour* gun,
                                         Transform& rootCharacter) {
    PlaceRider(graphics, gun, rootCharacter, false);
    movement->DefaultMovement();
}

void CharacterTransport::SetTransportMovementSettings() {
    // The record refreshes its settings before they are handed on.
    transport->UpdateMovementSettings();
    movement->TransportMovement(transport->MovementSettings());
}

void CharacterTransport::CustomUpdate() {
    Hover();
    Lean();
}

void CharacterTransport::StartEffect() {
    fireParticle->Play();
    windParticle->Play();
}

void CharacterTransport::StopEffect() {
    fireParticle->Stop();
    windParticle->Stop();
}

void CharacterTransport::Hover() {
    // Measured from the resting position each time, so no error builds up. At the defaults it
    // moves 0.15 m either way, with a full bob about every 1.57 s.
    const float lift = hoverAmplitude * std::sin(Time::Now() * hoverFrequency);
    animateTransform->SetLocalPosition(initialHoverPosition + Up * lift);
}

void CharacterTransport::Lean() {
    const Vec3 forward = GetTransform().Forward();
    // The exchange yields the last frame's heading and stores this one for the next.
    const float turn = SignedAngle(std::exchange(previousForward, forward), forward, Up);
    // Going straight, a turn of 0, counts as not clockwise.
    rotateClockwise = turn > 0.0f;
    // With the defaults, a turn of 2 degrees in a frame leans 8, while a turn of 5 would give 20
    // and is held at 15.
    const float tilt = std::clamp(turn * tiltModifier, -maxTiltAngle, maxTiltAngle);
    // Built on the resting rotation, so the vehicle rights itself as soon as the turning stops.
    const Quat target = initialRotation * AngleAxis(-tilt, Forward);
    const float share = Time::Delta() * movement->MovementSettings().RotationSpeed;
    rotateTransform->SetLocalRotation(Lerp(rotateTransform->LocalRotation(), target, share));
}

} // namespace Skyhaul
