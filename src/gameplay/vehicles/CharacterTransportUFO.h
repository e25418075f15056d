#pragma once

#include "gameplay/vehicles/CharacterTransport.h"

namespace Skyhaul {

/// The saucer, whose ring of lights spins while it moves.
class CharacterTransportUFO final : public CharacterTransport {
public:
    void CustomUpdate() override;
    void StartEffect() override;
    void StopEffect() override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Transform> lightTransform;
    float rotationSpeed = 100.0f; ///< Degrees a second.
    bool isRotating = false;
};

} // namespace Skyhaul
