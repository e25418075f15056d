/*
 * Animates a floating text from a start pose to its rest and then deactivates its object. Activate
 * sets the text, the start scale and the start pose, and after `delay` Settle runs the move and
 * the scaling side by side. The derived styles supply only the pose and the move. The object must
 * already be placed when Activate is called, because the pop-up style takes its current position
 * as the rest.
 */
#include "framework/effects/FloatingTextBehaviour.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "framework/tween/TransformTweens.h"
#include "framework/tween/Tween.h"

namespace Orvelle {

void FloatingTextBaseBehaviour::Describe(Engine::Fields& fields) {
    fields("floatingText", floatingText);
    fields("delay", delay, Engine::AtLeast(0));
    fields("disableDelay", disableDelay, Engine::AtLeast(0));
    fields("scale", scale, Engine::AtLeast(0));
    fields("scaleTime", scaleTime, Engine::AtLeast(0));
    fields("scaleEasing", scaleEasing);
    fields("rotationAngle", rotationAngle);
}

void FloatingTextBaseBehaviour::OnCreate() {
    // Read once, before any animation changes the scale, so repeated use of the same object does
    // not compound it.
    defaultScale = GetTransform().LocalScale();
}

void FloatingTextBaseBehaviour::Activate(std::string_view text, float scaleFactor) {
    floatingText->SetText(text);
    // The factor affects the start only: with scale 2, a default of 1 and a factor of 1.5, the
    // text starts at 3 and still settles at 1.
    GetTransform().SetLocalScale(scale * (defaultScale * scaleFactor));
    TakeStartPose();
    Tween::DelayedCall(delay, {this, &FloatingTextBaseBehaviour::Settle});
}

void FloatingTextBaseBehaviour::Settle() {
    // The wait before hiding counts from the end of the move. The scaling is not waited for, so a
    // scaleTime longer than the move plus disableDelay is cut off.
    MoveToRest()->OnComplete([this] {
        Tween::DelayedCall(disableDelay, {this, [this] { Object().SetActive(false); }});
    });
    DOScale(*this, defaultScale, scaleTime)->SetEasing(scaleEasing);
}

void FloatingTextHitBehaviour::Describe(Engine::Fields& fields) {
    FloatingTextBaseBehaviour::Describe(fields);
    fields("time", time, Engine::AtLeast(0));
    fields("easing", easing);
}

void FloatingTextHitBehaviour::TakeStartPose() {
    constexpr float Tilt = 18.0f;
    GetTransform().SetLocalEulerAngles({rotationAngle, 0.0f, Engine::Random::Value() >= 0.5f ? Tilt : -Tilt});
}

TweenHandle FloatingTextHitBehaviour::MoveToRest() {
    return DOLocalRotate(*this, Engine::Euler(rotationAngle, 0.0f, 0.0f), time)->SetEasing(easing);
}

void FloatingTextPopUpBehaviour::Describe(Engine::Fields& fields) {
    FloatingTextBaseBehaviour::Describe(fields);
    fields("moveTime", moveTime, Engine::AtLeast(0));
    fields("moveEasing", moveEasing);
    fields("moveHeight", moveHeight);
}

void FloatingTextPopUpBehaviour::TakeStartPose() {
    // Must be saved before the shift below. Placed at height 5 with moveHeight 2, the text starts
    // at 3 and rises back to 5.
    initialWorldPosition = GetTransform().Position();
    GetTransform().SetPositionAndRotation(initialWorldPosition - Engine::Up * moveHeight,
                                          Engine::Euler(rotationAngle, 0.0f, 0.0f));
}

TweenHandle FloatingTextPopUpBehaviour::MoveToRest() {
    return DOMove(*this, initialWorldPosition, moveTime)->SetEasing(moveEasing);
}

} // namespace Orvelle
