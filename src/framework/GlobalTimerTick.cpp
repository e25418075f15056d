/*
 * Counts down every frame and, when the interval has run out, calls the registered callbacks from
 * last to first. Initialise publishes the instance and starts the countdown.
 */
#include "framework/GlobalTimerTick.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Orvelle {

void GlobalTimerTick::Describe(Engine::Fields& fields) {
    fields("globalTickInSeconds", globalTickInSeconds, Engine::Above(0));
}

void GlobalTimerTick::Initialise() {
    instance = this;
    StartTimer();
}

void GlobalTimerTick::RegisterTimer(SimpleCallback callback) {
    if (std::ranges::any_of(_timers, [&](const SimpleCallback& timer) { return timer.IsSameAs(callback); })) return;
    _timers.push_back(std::move(callback));
}

void GlobalTimerTick::UnregisterTimer(const SimpleCallback& callback) {
    for (SimpleCallback& timer : _timers) {
        // Emptied, not erased, because Tick may be walking the list by index at this moment.
        if (timer.IsSameAs(callback)) timer = nullptr;
    }
}

void GlobalTimerTick::StartTimer() {
    // Cleared first, so that starting again does not leave two countdowns running.
    _disposable.Clear();
    _timerCountdown = globalTickInSeconds;
    _disposable.Add(Engine::Timer::EveryFrame({this, &GlobalTimerTick::CountDown}));
}

void GlobalTimerTick::CountDown() {
    _timerCountdown -= Engine::Time::Delta();
    if (_timerCountdown > 0.0f) return;
    Tick();
    _timerCountdown = globalTickInSeconds;
}

void GlobalTimerTick::Tick() {
    // Going backwards by index, a callback registered during the tick lands behind the walk and
    // waits for the next one.
    for (std::size_t index = _timers.size(); index-- > 0;) {
        const SimpleCallback timer = _timers[index]; // A copy: it may change the list.
        timer();
    }
    std::erase_if(_timers, [](const SimpleCallback& timer) { return !timer; });
}

} // namespace Orvelle
