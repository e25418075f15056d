#pragma once

#include "engine/scene/Component.h"
#include "framework/tween/TweenCase.h"
#include "gameplay/character/IHealth.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
} // namespace Engine

namespace Skyhaul {

/// The bar over the hero or a boss. It leaves its owner's tree so as not to turn with him: the owner calls
/// `FollowUpdate` every frame, and `Destroy` when he goes.
class HealthbarBehaviour final : public Engine::Component {
public:
    static constexpr int NoLevel = -1; ///< The bar shows the health as its number.

    void Initialise(Engine::Transform& parent, IHealth& target, bool alwaysShown, const Engine::Vec3& offset,
                    int shownLevel = NoLevel, bool isSpecial = false);
    void RedrawHealth();
    void OnHealthChanged(); ///< A lost share drains away.
    void FollowUpdate();

    void EnableBar();
    void DisableBar();
    void ForceDisable(); ///< Without the fade.
    void Destroy();

    Engine::Transform* HealthBarTransform() const { return healthBarTransform; }
    const Engine::Vec3& HealthbarOffset() const { return healthbarOffset; }

private:
    void Describe(Engine::Fields& fields) override;
    float ShowHealth(); ///< Gives the share shown.
    Orvelle::TweenHandle Fade(float alpha, float seconds);

    Engine::Ref<Engine::Transform> healthBarTransform;
    Engine::Vec3 healthbarOffset = Engine::Zero;
    Engine::Ref<Engine::CanvasGroup> healthBarCanvasGroup;
    Engine::Ref<Engine::Image> healthFillImage;
    Engine::Ref<Engine::Image> maskFillImage; ///< Behind the fill, and catching up with it.
    Engine::Ref<Engine::Text> healthText;
    Engine::Color standartHealthbarColor = Engine::White;
    Engine::Color specialHealthbarColor = Engine::White;

    Engine::Ref<IHealth> targetHealth;
    Engine::Ref<Engine::Transform> parentTransform;
    bool showAlways = false; ///< At full health too.
    Engine::Vec3 defaultOffset = Engine::Zero;
    bool isInitialised = false;
    bool isPanelActive = false;
    bool isDisabled = false;
    int level = NoLevel;
    Orvelle::TweenHandle maskTweenCase;
    Orvelle::TweenHandle panelTweenCase;
};

} // namespace Skyhaul
