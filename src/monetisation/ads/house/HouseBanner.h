#pragma once

#include "engine/scene/Component.h"
#include "monetisation/ads/AdMediationService.h"

namespace Engine {
class Image;
}

namespace BrevantaAds {

/// A strip across the screen that advertises the game itself.
class HouseBanner final : public Engine::Component {
public:
    void MoveTo(BannerPosition position);
    void SetBackground(const Engine::Color& color);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Image> strip;
};

} // namespace BrevantaAds
