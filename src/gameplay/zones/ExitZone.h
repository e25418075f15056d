#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine

namespace Skyhaul {

class CharacterBehaviour;

/// The saucer behind the last gate: boards the hero, takes off and asks for the next world.
class ExitZone final : public Engine::Component {
public:
    /// Seconds; a default when the controller has no such clip.
    static float GetAnimationClipLength(Engine::Animator& animator, std::string_view clipName);

    void Initialise();

private:
    void Describe(Engine::Fields& fields) override;
    void OnTriggerEnter(Engine::Collider& other) override;

    void Board();
    void TakeOff();

    Engine::Ref<Engine::Animator> saucerAnimator;
    Engine::Ref<Engine::Transform> saucerTransform;
    Engine::Ref<Engine::Collider> triggerCollider;
    Engine::Ref<Engine::Transform> playerBoardingPoint;
    Engine::Ref<Engine::ParticleSystem> tubeParticle; ///< The beam.
    std::string idleAnimationState = "Idle";
    std::string flightAnimationTrigger = "StartFlight"; ///< Also the name of the clip.
    float moveDuration = 2.0f;                          ///< Seconds of the glide into the saucer.
    bool playerInZone = false;                          ///< Never clears: the next world brings a new exit.
    Engine::Ref<CharacterBehaviour> playerCharacter;
};

} // namespace Skyhaul
