#pragma once

#include "engine/scene/Component.h"
#include "framework/tween/TweenSequence.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Skyhaul {

/// The tutorial's hand, which points at the button to press next.
class HandAnimated final : public Engine::Component {
public:
    enum class AnimationMode { Tap, Hold };

    /// A new hand from the tutorial's template, ready to tap and still hidden.
    static HandAnimated& Create(Engine::Transform& parent);

    void Init(AnimationMode mode);
    // Both leave the animation paused.
    void InitializeTapAnimation();
    void InitializeHoldAnimation();

    void Show();
    void Hide();
    void Enable(Engine::Vec2 anchoredPosition, Engine::Transform& parent);
    void Disable();

private:
    void Describe(Engine::Fields& fields) override;
    void OnDestroy() override { KillTweens(); }

    void KillTweens();
    Orvelle::TweenSequence::Apply Move(Engine::Vec2 from, Engine::Vec2 to);
    Orvelle::TweenSequence::Apply Resize(Engine::Vec2 from, Engine::Vec2 to);

    Engine::Ref<Engine::RectTransform> _myRectTransform;
    Engine::Ref<Engine::RectTransform> _moveTransform;
    Engine::Ref<Engine::Image> _handImage;
    Orvelle::TweenHandle _tweenPos;
    Orvelle::TweenHandle _tweenSize; ///< Empty while holding: one sequence does both then.
};

} // namespace Skyhaul
