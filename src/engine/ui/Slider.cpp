/*
 * Holds a value from 0 to maxValue and shows it through a handle, a fill or both. Drags and code
 * alike go through SetValue, which clamps, redraws and then raises the event, so listeners find
 * the slider up to date.
 */
#include "engine/ui/Slider.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"

namespace Engine {

void Slider::Describe(Fields& fields) {
    TouchArea::Describe(fields);
    fields("fill", fill);
    fields("handle", handle);
    fields("value", value);
    fields("maxValue", maxValue);
    fields.Check(value >= 0.0f && value <= maxValue, "a value from 0 to maxValue");
}

void Slider::OnCreate() {
    TouchArea::OnCreate();
    Show();
}

void Slider::SetValue(float newValue) {
    // Written so that a NaN becomes 0 too.
    newValue = newValue > 0.0f ? std::min(newValue, maxValue) : 0.0f;
    if (std::exchange(value, newValue) == newValue) return;
    Show();
    OnValueChanged.Raise(newValue);
}

void Slider::SetMaxValue(float newMax) {
    maxValue = std::max(newMax, 0.0f);
    // Needed even if the value still fits, since its share has changed and SetValue would then
    // return early.
    Show();
    SetValue(value);
}

void Slider::OnDrag(Vec2 screenPoint) {
    const RectTransform& track = RectTransform::Of(handle->GetTransform().Parent()->Object());
    const Rect& travel = track.LocalRect();
    // On a track from -100 to 100 with a maximum of 10, a touch at 50 gives 7.5.
    SetValue(maxValue * InverseLerp(travel.position.x, travel.Max().x, track.ScreenToLocal(screenPoint).x));
}

void Slider::Show() {
    const float share = InverseLerp(0.0f, maxValue, value);
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
    if (!fill) return;
    if (fill->IsFilled()) return fill->SetFillAmount(share);
    fill->GetRectTransform().SetAnchors(Vec2(0.0f), {share, 1.0f});
}

} // namespace Engine
