#pragma once

#include "engine/scene/Timer.h"
#include "monetisation/services/SocialService.h"

namespace Skyhaul {

/// Stands in for the social network, and tells nobody anything.
class LocalSocial final : public SocialService {
public:
    bool IsInitialised() const override { return initialised; }

    void Initialise(Engine::Callback<> onComplete, Engine::Callback<bool> onVisibilityChanged) override {
        setGameShown = std::move(onVisibilityChanged);
        Engine::Timer::Once(0.0f, [this, onComplete = std::move(onComplete)] {
            initialised = !failsToInitialise;
            onComplete();
        });
    }

    void ActivateApp() override { ++activations; }

    bool failsToInitialise = false;
    int activations = 0;
    Engine::Callback<bool> setGameShown; ///< Call it to act as if the service covered the game, or left it.

private:
    bool initialised = false;
};

} // namespace Skyhaul
