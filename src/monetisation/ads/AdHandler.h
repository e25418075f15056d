/*
 * Gives static access to one handler, and through it to the rewarded advert viewer.
 */
#pragma once

#include "monetisation/ads/RewardedAdViewer.h"

namespace Skyhaul {

/// The way to the rewarded adverts.
class AdHandler final : public Engine::Component {
public:
    // Null until a handler has run Initialise.
    static AdHandler* Instance() { return instance; }

    void Initialise();

    // The type needs its namespace here, because this method hides it by having the same name.
    Skyhaul::RewardedAdViewer& RewardedAdViewer() const { return *rewardedAdViewer; }

private:
    void Describe(Engine::Fields& fields) override;

    static inline Engine::Ref<AdHandler> instance;

    Engine::Ref<Skyhaul::RewardedAdViewer> rewardedAdViewer;
};

} // namespace Skyhaul
