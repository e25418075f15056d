#pragma once

#include "engine/core/Callback.h"

namespace Skyhaul {

/// The outside social network, which only wants to know that the game is being played.
class SocialService {
public:
    virtual ~SocialService() = default;

    virtual bool IsInitialised() const = 0;
    /// `onComplete` runs on a later frame, whether or not the service came up. `onVisibilityChanged` gets false when
    /// the service covers the game and true when the game is shown again.
    virtual void Initialise(Engine::Callback<> onComplete, Engine::Callback<bool> onVisibilityChanged) = 0;
    /// Tells the service that the application is active.
    virtual void ActivateApp() = 0;
};

} // namespace Skyhaul
