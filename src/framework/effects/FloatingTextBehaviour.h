#pragma once

#include "engine/scene/Component.h"
#include "framework/tween/TweenCase.h"

namespace Engine {
class Text;
}

namespace Orvelle {

/// A style of floating text: it appears at another size, moves to its rest while it settles, and goes.
class FloatingTextBaseBehaviour : public Engine::Component {
public:
    virtual void Activate(std::string_view text, float scaleFactor);

protected:
    void Describe(Engine::Fields& fields) override;

    float rotationAngle = 41.0f; ///< Degrees about x, to face the camera.

private:
    virtual void TakeStartPose() = 0;
    virtual TweenHandle MoveToRest() = 0;

    void OnCreate() override;
    void Settle();

    Engine::Ref<Engine::Text> floatingText;
    float delay = 0.0f;        ///< Seconds before it starts to settle.
    float disableDelay = 0.0f; ///< Seconds that it stays at rest.
    float scale = 1.0f;        ///< At the start, relative to its rest.
    float scaleTime = 0.0f;
    Ease::Type scaleEasing = Ease::Type::Linear;
    Engine::Vec3 defaultScale = Engine::One;
};

/// Starts tilted to one side and straightens.
class FloatingTextHitBehaviour final : public FloatingTextBaseBehaviour {
    void Describe(Engine::Fields& fields) override;
    void TakeStartPose() override;
    TweenHandle MoveToRest() override;

    float time = 0.0f;
    Ease::Type easing = Ease::Type::Linear;
};

/// Rises to where it was placed.
class FloatingTextPopUpBehaviour final : public FloatingTextBaseBehaviour {
    void Describe(Engine::Fields& fields) override;
    void TakeStartPose() override;
    TweenHandle MoveToRest() override;

    float moveTime = 0.0f;
    Ease::Type moveEasing = Ease::Type::Linear;
    float moveHeight = 2.0f;
    Engine::Vec3 initialWorldPosition = Engine::Zero;
};

} // namespace Orvelle
