#pragma once

#include <functional>

namespace Skyhaul {

/// The outside social network, which only wants to know that the game is being played.
class SocialService {
public:
    virtual ~SocialService() = default;

    virtual bool IsInitialised() const = 0;
    /// `onComplete` runs on a later frame, whether or not the service came up. `onVisibilityChanged` gets false when
    /// the service covers the game and true when the game is shown again.
    virtual void Initialise(std::function<void()> onComplete,
                            std::function<void(bool gameShown)> onVisibilityChanged) = 0;
    /// Tells the service that the application is active.
    virtual void ActivateApp() = 0;
};

} // namespace Skyhaul
