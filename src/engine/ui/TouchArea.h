#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Widget.h"

#include <optional>

namespace Engine {

struct Touch;

/// Takes the touches that begin in its rectangle, and keeps them from all that lies beneath: with no listeners it is a
/// modal backdrop. It follows one finger at a time. An object has at most one, and every control is one.
class TouchArea : public Widget {
public:
    /// Hands this frame's touches to the areas that they belong to.
    static void DispatchTouches();

    Event<> OnPressed;
    /// Follows every press exactly once, also when the area or its canvas is disabled under the finger.
    Event<> OnReleased;

    /// An area that is not interactable still stops touches, but does nothing with them.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    bool IsPressed() const { return finger.has_value(); }
    virtual bool Covers(Vec2 screenPoint) const;

    /// Its centre, in pixels.
    Vec2 ScreenPoint() const { return GetRectTransform().ScreenPoint(); }
    /// Whether a touch at its centre would press it now.
    bool IsReachable() const;

    void Describe(Fields& fields) override;

protected:
    void OnDisable() override { Release(false); }

private:
    virtual void OnPress(Vec2 /*screenPoint*/) {}
    virtual void OnDrag(Vec2 /*screenPoint*/) {}
    virtual void OnRelease(bool /*clicked*/) {}

    static void Dispatch(const Touch& touch);
    void Press(const Touch& touch);
    void Release(bool clicked);
    bool IsOnShownCanvas() const;

    bool interactable = true;
    float touchPadding = 0.0f; ///< Canvas units all round the rectangle that take touches too.
    std::optional<int> finger;
};

} // namespace Engine
