/*
 * Runs callbacks after a delay as routines started with a null owner, and lets a group stop the
 * handles it was given together.
 */
#include "engine/scene/Timer.h"

namespace Engine {
namespace {

Routine CallAfter(float seconds, Callback<> callback, bool repeat) {
    do {
        co_await Seconds(seconds);
        // A repeating timer tests the callback after each call and ends once it turns false.
        callback();
    } while (repeat && callback);
}

} // namespace

RoutineHandle Timer::Once(float seconds, Callback<> callback) {
    return Routines::Start(CallAfter(seconds, std::move(callback), false), nullptr);
}

RoutineHandle Timer::Every(float seconds, Callback<> callback) {
    return Routines::Start(CallAfter(seconds, std::move(callback), true), nullptr);
}

RoutineHandle Timer::EveryFrame(Callback<> callback) {
    return Every(0.0f, std::move(callback));
}

void DisposableGroup::Add(RoutineHandle timer) {
    // Dropping ended timers here keeps a long-lived group from growing with each one added.
    std::erase_if(timers, [](const RoutineHandle& earlier) { return !earlier; });
    timers.push_back(timer);
}

void DisposableGroup::Clear() {
    for (RoutineHandle& timer : timers) timer.Stop();
    timers.clear();
}

} // namespace Engine
