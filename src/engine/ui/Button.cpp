/*
 * Shows the state of a touch area as a sprite, a tint and a squash. The touch callbacks record
 * where the finger is and start the rebound, Update runs the rebound down, and Prepare turns both
 * into what the painter applies.
 */
#include "engine/ui/Button.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

constexpr float ReboundSeconds = 0.3f;
constexpr float ReboundSwings = 1.25f;

} // namespace

void Button::Describe(Fields& fields) {
    TouchArea::Describe(fields);
    fields("image", image);
    fields("pressedSprite", pressedSprite);
    fields("disabledSprite", disabledSprite);
    fields("disabledTint", disabledTint);
    fields("pressedScale", pressedScale, AtLeast(0));
}

Image* Button::GetImage() const {
    return image ? image.Get() : GetComponent<Image>();
}

void Button::Prepare(Painter& painter) const {
    if (Image* face = GetImage()) {
        // Disabled wins over pressed, and null brings back the image's own sprite.
        face->SetOverrideSprite(!IsInteractable() ? disabledSprite : IsDown() ? pressedSprite : nullptr);
    }
    if (!IsInteractable()) painter.Tint(disabledTint);

    // Starts at 1, where the held squash left off, and swings around 0 as it fades. At a rebound
    // of 0.6 it is 0.6 * cos(half a turn) = -0.6, which swells the width to 1.024; hence the
    // unclamped lerp.
    const float squash = IsDown() ? 1.0f : rebound * std::cos((1.0f - rebound) * ReboundSwings * 2.0f * Pi);
    if (squash == 0.0f) return;
    const Vec3 center = GetTransform().TransformPoint({GetRectTransform().LocalRect().Center(), 0.0f});
    painter.ScaleAbout(center, LerpUnclamped(Vec2(1.0f), pressedScale, squash));
}

void Button::OnDisable() {
    TouchArea::OnDisable();
    rebound = 0.0f;
    // A disabled button is no longer prepared, so the override would stay on the image.
    if (Image* face = GetImage()) face->SetOverrideSprite(nullptr);
}

void Button::Update() {
    if (rebound > 0.0f) rebound = Clamp01(rebound - Time::UnscaledDelta() / ReboundSeconds);
}

void Button::OnPress(Vec2 /*screenPoint*/) {
    fingerInside = true;
}

void Button::OnDrag(Vec2 screenPoint) {
    fingerInside = Covers(screenPoint);
}

void Button::OnRelease(bool clicked) {
    if (!clicked) return;
    rebound = 1.0f;
    OnClick.Raise();
}

} // namespace Engine
