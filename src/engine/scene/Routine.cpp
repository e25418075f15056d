/*
 * Runs coroutines across frames. Start puts a routine in a list and runs it to its first wait; a
 * wait records in the RunningRoutine which coroutine frame to resume and when, and ResumeDue
 * resumes those that are due. A routine awaited directly shares its caller's RunningRoutine, while
 * one awaited through a handle has its own and wakes the waiter as it ends. Stopping only sets a
 * flag; ResumeDue later frees what has ended.
 */
#include "engine/scene/Routine.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Time.h"

#include <limits>
#include <memory>
#include <vector>

namespace Engine {

class RunningRoutine final : public Referent {
public:
    RunningRoutine(Routine started, const Component* itsOwner)
        : owner(itsOwner), routine(std::move(started)), innermost(routine.frame) {
        innermost.promise().running = this;
    }

    bool HasEnded() const { return stopped || routine.frame.done(); }
    bool IsDue() const { return !HasEnded() && Time::FrameCount() >= wakeFrame && Time::PreciseNow() >= wakeTime; }
    void Stop() { stopped = true; }

    void Resume() {
        innermost.resume();
        if (!routine.frame.done()) return;
        RunningRoutine* const next = std::exchange(waiter, nullptr);
        if (next && !next->HasEnded()) next->Resume();
    }

    void Sleep(Routine::Frame waiting, const Wait& wait) {
        innermost = waiting;
        // Both limits must be met: Frames(3) in frame 100 wakes in 103, and Seconds(0.5) needs the
        // next frame as well as the time.
        wakeFrame = Time::FrameCount() + static_cast<std::uint64_t>(wait.frames);
        wakeTime = Time::PreciseNow() + wait.seconds;
    }

    /// Until `awaited` ends, which resumes this.
    void Await(Routine::Frame waiting, RunningRoutine& awaited) {
        innermost = waiting;
        // No frame count reaches this, so IsDue stays false and only the end of the awaited
        // routine resumes this one.
        wakeFrame = std::numeric_limits<std::uint64_t>::max();
        awaited.waiter = this;
    }

    const Component* const owner; ///< Stops its routines before it goes.

private:
    Routine routine;
    Routine::Frame innermost;
    Ref<RunningRoutine> waiter;
    std::uint64_t wakeFrame = 0;
    double wakeTime = 0.0;
    bool stopped = false;
};

namespace {

std::vector<std::unique_ptr<RunningRoutine>>& AllRunning() {
    return PerRun<std::vector<std::unique_ptr<RunningRoutine>>>();
}

} // namespace

Routine::~Routine() {
    if (frame) frame.destroy();
}

Routine::Frame Routine::await_suspend(Frame caller) {
    // Waits inside the nested routine reach the RunningRoutine through this pointer, and so put
    // the whole chain to sleep.
    frame.promise().running = caller.promise().running;
    frame.promise().caller = caller;
    return frame;
}

void Wait::await_suspend(Routine::Frame waiting) const {
    waiting.promise().running->Sleep(waiting, *this);
}

Wait Seconds(float scaledSeconds) {
    return {{}, scaledSeconds, 1};
}

Wait Frames(int count) {
    return {{}, 0.0f, count};
}

Wait NextFrame() {
    return Frames(1);
}

RoutineHandle::RoutineHandle(RunningRoutine* started) : routine(started) {}

RoutineHandle::operator bool() const {
    return routine && !routine->HasEnded();
}

void RoutineHandle::Stop() {
    if (routine) routine->Stop();
}

void RoutineHandle::await_suspend(Routine::Frame waiting) const {
    // The routine is there and still running, since await_ready lets null and ended ones pass
    // without suspending.
    waiting.promise().running->Await(waiting, *routine);
}

RoutineHandle Routines::Start(Routine routine, const Component* owner) {
    RunningRoutine& started = *AllRunning().emplace_back(std::make_unique<RunningRoutine>(std::move(routine), owner));
    started.Resume();
    return RoutineHandle(&started);
}

void Routines::StopAll(const Component& owner) {
    for (const auto& routine : AllRunning()) {
        if (routine->owner == &owner) routine->Stop();
    }
}

void Routines::ResumeDue() {
    auto& all = AllRunning();
    // Routines started meanwhile are appended and have had their first step, so the old count
    // leaves them out. Indices hold when the list reallocates.
    for (std::size_t index = 0, count = all.size(); index < count; ++index) {
        if (all[index]->IsDue()) all[index]->Resume();
    }
    std::erase_if(all, [](const auto& routine) { return routine->HasEnded(); });
}

void Routines::Clear() {
    AllRunning().clear();
}

} // namespace Engine
