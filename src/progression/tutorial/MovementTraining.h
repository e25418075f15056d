#pragma once

#include "framework/tween/TweenCase.h"
#include "shell/popups/Popup.h"

namespace Engine {
class RectTransform;
}

namespace Skyhaul {

class CharacterMovement;

/// The hint that teaches the joystick: a hand draws a figure of eight until the hero has walked for a second.
class MovementTraining final : public Popup {
public:
    MovementTraining() : Popup(PopupsName::SWIPE_TUTORIAL) {}

    void Activate() override;

private:
    void Describe(Engine::Fields& fields) override;
    void Update() override;
    void OnDestroy() override { Orvelle::KillActive(_handTween); }

    Engine::Ref<Engine::RectTransform> _handTransform;
    Engine::Ref<CharacterMovement> characterMovement;
    float timer = 0.0f; ///< Seconds walked.
    Orvelle::TweenHandle _handTween;
};

} // namespace Skyhaul
