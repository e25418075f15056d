/*
 * Draws a health bar that floats by its owner and faces the camera, with a mask image that drains
 * after the fill. Initialise binds owner and target and detaches the bar; afterwards
 * OnHealthChanged refreshes the figures and FollowUpdate the place, and both do nothing before it.
 * The mask and the panel's fade have one tween handle each, killed before a new tween starts, so
 * that two tweens don't pull at the same value.
 */
#include "gameplay/character/HealthbarBehaviour.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/tween/CanvasTweens.h"
#include "shell/camera/CameraController.h"

#include <cmath>

namespace Skyhaul {
namespace {

constexpr float DrainSeconds = 0.3f;
constexpr float SwitchSeconds = 0.3f; ///< The fade when the owner hides or shows the bar.
constexpr float WoundSeconds = 0.5f;  ///< The fade of a bar that shows only while health is missing.

} // namespace

void HealthbarBehaviour::Describe(Engine::Fields& fields) {
    fields("healthBarTransform", healthBarTransform);
    fields("healthbarOffset", healthbarOffset);
    fields("healthBarCanvasGroup", healthBarCanvasGroup);
    fields("healthFillImage", healthFillImage);
    fields("maskFillImage", maskFillImage);
    fields("healthText", healthText);
    fields("standartHealthbarColor", standartHealthbarColor);
    fields("specialHealthbarColor", specialHealthbarColor);
}

void HealthbarBehaviour::Initialise(Engine::Transform& parent, IHealth& target, bool alwaysShown,
                                    const Engine::Vec3& offset, int shownLevel, bool isSpecial) {
    targetHealth = &target;
    parentTransform = &parent;
    defaultOffset = offset;
    level = shownLevel;
    showAlways = alwaysShown;
    isPanelActive = false;
    isDisabled = false;

    healthBarTransform->SetParent(nullptr);
    healthBarTransform->Object().SetActive(true);
    healthFillImage->SetColor(isSpecial ? specialHealthbarColor : standartHealthbarColor);
    RedrawHealth();
    // A fade left from an earlier use would go on changing the alpha set next.
    Orvelle::KillActive(panelTweenCase);
    healthBarCanvasGroup->SetAlpha(showAlways ? 1.0f : 0.0f);
    // Must be set before FollowUpdate, which would otherwise return without placing the bar.
    isInitialised = true;
    FollowUpdate();
}

// Sets the mask level with the fill at once, with no drain, and leaves the bar's visibility alone.
void HealthbarBehaviour::RedrawHealth() {
    Orvelle::KillActive(maskTweenCase);
    maskFillImage->SetFillAmount(ShowHealth());
}

void HealthbarBehaviour::OnHealthChanged() {
    if (!isInitialised) return;
    const float share = ShowHealth();
    Orvelle::KillActive(maskTweenCase);
    maskTweenCase = Orvelle::DOFillAmount(*maskFillImage, share, DrainSeconds)->SetEasing(Orvelle::Ease::Type::QuintIn);

    const bool wounded = share < 1.0f;
    // A fade starts only when health crosses the full mark. A second hit on a bar already showing
    // 0.75 moves the fill but not the alpha.
    if (showAlways || wounded == isPanelActive) return;
    isPanelActive = wounded;
    Fade(wounded ? 1.0f : 0.0f, WoundSeconds);
}

float HealthbarBehaviour::ShowHealth() {
    const float health = targetHealth->CurrentHealth();
    healthFillImage->SetFillAmount(health / targetHealth->MaxHealth());
    // A given level takes the place of the health figure; without one, health is rounded, so 12.4
    // reads 12.
    healthText->SetText(std::to_string(level == NoLevel ? std::lround(health) : level));
    // Read back from the image, so the mask drains to exactly the share that the fill holds: 60 of
    // 80 gives 0.75.
    return healthFillImage->FillAmount();
}

void HealthbarBehaviour::FollowUpdate() {
    if (!isInitialised || !healthBarTransform) return;
    // The offset is added in world space, so the bar keeps its side when the owner turns.
    healthBarTransform->SetPositionAndRotation(parentTransform->Position() + defaultOffset,
                                               CameraController::MainCamera()->GetTransform().Rotation());
}

void HealthbarBehaviour::EnableBar() {
    if (!isDisabled) return;
    isDisabled = false;
    // The object has to be active again before the fade in, as a finished DisableBar leaves it
    // inactive.
    healthBarTransform->Object().SetActive(true);
    Fade(1.0f, SwitchSeconds);
}

void HealthbarBehaviour::DisableBar() {
    if (isDisabled) return;
    isDisabled = true;
    Engine::SceneObject& bar = healthBarTransform->Object();
    // Switching the object off waits for the end of the fade; done at once, it would hide the bar
    // before the fade was seen.
    Fade(0.0f, SwitchSeconds)->OnComplete({&bar, [&bar] { bar.SetActive(false); }});
}

void HealthbarBehaviour::ForceDisable() {
    isDisabled = true;
    healthBarTransform->Object().SetActive(false);
    healthBarCanvasGroup->Object().SetActive(false);
}

void HealthbarBehaviour::Destroy() {
    isDisabled = true;
    if (healthBarTransform) healthBarTransform->Object().Destroy();
}

Orvelle::TweenHandle HealthbarBehaviour::Fade(float alpha, float seconds) {
    Orvelle::KillActive(panelTweenCase);
    return panelTweenCase = Orvelle::DOFade(*healthBarCanvasGroup, alpha, seconds);
}

} // namespace Skyhaul
