#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
struct AnimationClip;
} // namespace Engine

namespace Skyhaul {

class BaseCharacterGraphics;
class BaseGunBehaviour;
class CharacterMovement;
class Transport;

/// A hover ride under the hero: it seats him, lends him its speed, bobs and leans into turns.
class CharacterTransport : public Engine::Component {
public:
    /// Mounts the hero; `gun` is null when he holds none.
    void Initialise(BaseCharacterGraphics& graphics, BaseGunBehaviour* gun, CharacterMovement& itsMovement,
                    Transport& record);
    /// Puts his body back under `rootCharacter`, before he destroys the vehicle.
    void UnloadTransport(BaseCharacterGraphics& graphics, BaseGunBehaviour* gun, Engine::Transform& rootCharacter);
    void SetTransportMovementSettings();

    virtual void CustomUpdate(); ///< From the hero, every frame.
    virtual void StartEffect();
    virtual void StopEffect();

protected:
    void Describe(Engine::Fields& fields) override;

    bool rotateClockwise = true; ///< Of the last frame's turn.

private:
    void Hover();
    void Lean();

    Engine::Ref<Engine::Transform> animateTransform; ///< The part that bobs.
    Engine::Ref<Engine::Transform> rotateTransform;  ///< The part that leans.
    Engine::Ref<Engine::Transform> driverRoot;
    Engine::Ref<Engine::ParticleSystem> fireParticle;
    Engine::Ref<Engine::ParticleSystem> windParticle;
    Engine::Asset<Engine::AnimationClip> idleAnimationClip;
    Engine::Asset<Engine::AnimationClip> movementAnimationClip;
    float hoverAmplitude = 0.15f; ///< Metres.
    float hoverFrequency = 4.0f;  ///< Radians a second.
    float tiltModifier = 4.0f;    ///< Degrees of lean for each degree turned in a frame.
    float maxTiltAngle = 15.0f;

    Transport* transport = nullptr;
    Engine::Ref<CharacterMovement> movement;
    Engine::Vec3 initialHoverPosition = Engine::Zero;
    Engine::Quat initialRotation = Engine::NoRotation;
    Engine::Vec3 previousForward = Engine::Forward;
};

} // namespace Skyhaul
