#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace Engine {

/// Timers on scaled time. Each ends when it is stopped or its callback's owner is gone; deactivation does not end it.
namespace Timer {

RoutineHandle Once(float seconds, Callback<> callback);
RoutineHandle Every(float seconds, Callback<> callback); ///< The first call comes after one interval.
RoutineHandle EveryFrame(Callback<> callback);

} // namespace Timer

/// Timers that are stopped together, at the latest when the group goes.
class DisposableGroup {
public:
    DisposableGroup() = default;
    DisposableGroup(const DisposableGroup&) = delete;
    DisposableGroup& operator=(const DisposableGroup&) = delete;
    ~DisposableGroup() { Clear(); }

    void Add(RoutineHandle timer);
    void Clear();

private:
    std::vector<RoutineHandle> timers;
};

} // namespace Engine
