#pragma once

#include "engine/scene/Component.h"
#include "framework/utilities/Callbacks.h"

#include <string>

namespace Skyhaul {

/// Earns a reward with a ticket when the player holds one, and else with an advert.
class RewardedAdViewer final : public Engine::Component {
public:
    /// The callback is told once whether the reward is earned: when the advert closes, or at once if none is shown.
    void ShowRewardedAd(const Orvelle::SimpleBoolCallback& callback, const std::string& Placement);
    void OnFinishAds(bool success);

    Engine::Event<> onAdWatched; ///< Not for a ticket.

private:
    Orvelle::SimpleBoolCallback _currentRewardCallback;
};

} // namespace Skyhaul
