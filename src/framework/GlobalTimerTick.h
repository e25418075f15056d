#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Timer.h"
#include "framework/utilities/Callbacks.h"

namespace Orvelle {

/// The shared slow clock: calls what is registered once for each second of scaled time, the latest registered first.
class GlobalTimerTick final : public Engine::Component {
public:
    static GlobalTimerTick* Instance() { return instance; }

    void Initialise();
    /// Takes `{this, &Class::Method}`. It counts once however often it is registered, and ends with its owner.
    void RegisterTimer(SimpleCallback callback);
    void UnregisterTimer(const SimpleCallback& callback);

private:
    void Describe(Engine::Fields& fields) override;
    void StartTimer();
    void CountDown();
    void Tick();

    static inline Engine::Ref<GlobalTimerTick> instance;

    std::vector<SimpleCallback> _timers; ///< Unregistered ones stay, emptied, until the next tick is over.
    float globalTickInSeconds = 1.0f;
    float _timerCountdown = 0.0f;
    Engine::DisposableGroup _disposable;
};

} // namespace Orvelle
