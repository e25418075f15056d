/*
 * Places and tints a banner strip that is anchored across the full width of its parent.
 */
#include "monetisation/ads/house/HouseBanner.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace BrevantaAds {

void HouseBanner::Describe(Engine::Fields& fields) {
    fields("strip", strip);
}

void HouseBanner::MoveTo(BannerPosition position) {
    // Anchors and pivot share this value, so the strip lies against its edge: 1 ties its top to
    // the parent's top, 0 its bottom to the bottom, and other positions stay in the middle.
    float height = 0.5f;
    if (position == BannerPosition::TopCenter) height = 1.0f;
    if (position == BannerPosition::BottomCenter) height = 0.0f;
    Engine::RectTransform& rectangle = strip->GetRectTransform();
    rectangle.SetAnchors({0.0f, height}, {1.0f, height});
    rectangle.SetPivot({0.5f, height});
}

void HouseBanner::SetBackground(const Engine::Color& color) {
    strip->SetColor(color);
}

} // namespace BrevantaAds
