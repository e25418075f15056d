#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <utility>

namespace Engine {

class Component;
class RunningRoutine;

/// Work that waits and goes on across frames. Write a function that returns one and hand it to `StartRoutine`, or
/// `co_await` it from another. Take its parameters by value: it outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) noexcept { return finished.promise().caller; }
    };

    struct promise_type {
        promise_type() = default;
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend class RunningRoutine;

    explicit Routine(Frame itsFrame) : frame(itsFrame) {}

    Frame frame;
};

/// What a routine can `co_await`. Every wait lasts at least until the next frame.
struct Wait : std::suspend_always {
    void await_suspend(Routine::Frame waiting) const;

    float seconds = 0.0f;
    int frames = 1;
};

Wait Seconds(float scaledSeconds);
Wait Frames(int count);
Wait NextFrame();

/// A started routine. False once it has ended, and safe to use then.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine* started);

    explicit operator bool() const;
    void Stop(); ///< A routine that stops itself runs on to its next wait.

    /// Another routine may `co_await` it, one at a time: that one goes on when this ends, in the same frame. If this is
    /// stopped instead, the one that waits for it waits until it is stopped too.
    bool await_ready() const { return !*this; }
    void await_suspend(Routine::Frame waiting) const;
    void await_resume() const {}

private:
    Ref<RunningRoutine> routine;
};

namespace Routines {

/// Runs the first step at once. A routine without an owner runs until it ends or is stopped.
RoutineHandle Start(Routine routine, const Component* owner);
void StopAll(const Component& owner);

// For the runtime.
void ResumeDue();
void Clear();

} // namespace Routines
} // namespace Engine
