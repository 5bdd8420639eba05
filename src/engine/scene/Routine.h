#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Handle.h"

enum class RoutinePhase { AfterUpdates, EndOfFrame };

/// A coroutine that the frame loop steps. It can `co_await` a `Wait`.
/// Take its parameters by value: it outlives the call that makes it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }

        /// What it waits for: a condition to hold in a phase of the frame.
        std::function<bool()> IsReady;
        RoutinePhase Phase = RoutinePhase::AfterUpdates;
        std::exception_ptr Error;
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs it to its next wait. What it throws comes out here.
    void Resume();
    /// Resumes it when its wait is over.
    void Step(RoutinePhase phase);
    bool IsDone() const { return _coroutine.done(); }

private:
    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// What a routine can wait for: `co_await Wait::RealSeconds(2)`.
class [[nodiscard]] Wait {
public:
    static Wait NextFrame();
    /// Until this frame has been drawn.
    static Wait EndOfFrame();
    static Wait RealSeconds(double seconds);
    /// Capture by reference: g++ 12 destroys twice what a lambda inside a `co_await` holds by value.
    static Wait Until(std::function<bool()> condition);

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine routine);
    void await_resume() const {}

private:
    Wait(std::function<bool()> isReady, RoutinePhase phase) : _isReady(std::move(isReady)), _phase(phase) {}

    std::function<bool()> _isReady;
    RoutinePhase _phase;
};

namespace Routines {

/// Runs it to its first wait. It goes on, active owner or not, until it ends or its owner is destroyed.
void Start(const Object& owner, Routine routine);

/// For the frame loop.
void Step(RoutinePhase phase);

}  // namespace Routines
