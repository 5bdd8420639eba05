/*
 * Runs coroutines across frames from one shared list. Start takes a routine to its first wait,
 * which leaves a condition and a phase in the promise; Step resumes those whose phase has come and
 * whose condition holds. One that ends or throws has its owner cleared, and Step drops those
 * without an owner after its walk.
 */
#include "engine/scene/Routine.h"

#include <list>

#include "engine/core/Logger.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"

namespace {

struct Running {
    /// Cleared when the routine ends, which may be in the middle of a walk over the list.
    Handle<const Object> Owner;
    Routine Body;
};

using RunningList = std::list<Running>;

template <class Action>
void Drive(Running& running, Action&& action) {
    try {
        action(running.Body);
        if (!running.Body.IsDone()) return;
    } catch (const std::exception& error) {
        // A condition that throws ends its routine too, or it would throw again in every frame.
        Logger::Exception(error);
    }
    running.Owner = nullptr;
}

}  // namespace

Routine::~Routine() {
    if (_coroutine) _coroutine.destroy();
}

void Routine::Resume() {
    _coroutine.resume();
    // The promise caught what the body threw; it goes on from here to the caller.
    if (const std::exception_ptr& error = _coroutine.promise().Error) std::rethrow_exception(error);
}

void Routine::Step(RoutinePhase phase) {
    const promise_type& promise = _coroutine.promise();
    if (promise.Phase == phase && promise.IsReady()) Resume();
}

Wait Wait::NextFrame() {
    // Awaited in frame 7, it is ready from frame 8 on, even if a step of frame 7 is still to come.
    return Until([frame = Time::Frame()] { return Time::Frame() > frame; });
}

Wait Wait::EndOfFrame() {
    return {[] { return true; }, RoutinePhase::EndOfFrame};
}

Wait Wait::RealSeconds(double seconds) {
    return Until(
        [due = Time::Real() + seconds, frame = Time::Frame()] { return Time::Frame() > frame && Time::Real() >= due; });
}

Wait Wait::Until(std::function<bool()> condition) { return {std::move(condition), RoutinePhase::AfterUpdates}; }

void Wait::await_suspend(Routine::Coroutine routine) {
    routine.promise().IsReady = std::move(_isReady);
    routine.promise().Phase = _phase;
}

void Routines::Start(const Object& owner, Routine routine) {
    auto& list = Services::Get<RunningList>();
    // A routine may start another while Step walks the list; appending to a std::list leaves that
    // walk and the references in use valid.
    list.push_back({owner, std::move(routine)});
    Drive(list.back(), [](Routine& body) { body.Resume(); });
}

void Routines::Step(RoutinePhase phase) {
    auto& list = Services::Get<RunningList>();
    for (Running& running : list) {
        if (running.Owner) Drive(running, [&](Routine& body) { body.Step(phase); });
    }
    list.remove_if([](const Running& running) { return !running.Owner; });
}
