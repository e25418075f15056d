/*
 * Spins the vehicle's light while the hero moves, switched by the same start and stop effects that
 * the base hooks up.
 */
#include "gameplay/vehicles/CharacterTransportUFO.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"

namespace Skyhaul {

void CharacterTransportUFO::Describe(Engine::Fields& fields) {
    CharacterTransport::Describe(fields);
    fields("lightTransform", lightTransform);
    fields("rotationSpeed", rotationSpeed);
}

void CharacterTransportUFO::CustomUpdate() {
    // The base goes first because its Lean sets `rotateClockwise`, which picks the direction of
    // the spin below.
    CharacterTransport::CustomUpdate();
    if (!isRotating) return;
    lightTransform->Rotate(Engine::Up, (rotateClockwise ? rotationSpeed : -rotationSpeed) * Engine::Time::Delta());
}

void CharacterTransportUFO::StartEffect() {
    CharacterTransport::StartEffect();
    isRotating = true;
}

void CharacterTransportUFO::StopEffect() {
    CharacterTransport::StopEffect();
    isRotating = false;
}

} // namespace Skyhaul
