/*
 * Runs queued callbacks in the main loop from two lists, each behind its own lock. `OnUpdate`
 * first empties the instant list, then walks the delayed one for entries that are due. Each
 * callback runs inside `Debug::Guard`, so one that throws is logged and the rest still run.
 */
#include "framework/CallbackInvoker.h"

#include "engine/core/Time.h"
#include "framework/Debug.h"

void CallbackInvoker::InvokeCallback(EventCallback callback, std::any param, std::string name) {
    const std::scoped_lock lock(_instantLock);
    _list.push_back({std::move(callback), std::move(param), std::move(name)});
}

void CallbackInvoker::InvokeCallback(EventCallback callback, std::any param, float delay, std::string name) {
    const double dueDate = Time::Now() + delay;
    const std::scoped_lock lock(_delayedLock);
    _delayedlist.push_back({std::move(callback), std::move(param), dueDate, std::move(name)});
}

void CallbackInvoker::CancelScheduledCallback(std::string_view cbName) {
    const std::scoped_lock lock(_delayedLock);
    // Marks entries instead of erasing them, because a callback may call this in the middle of the
    // walk in `RunDueCallbacks`.
    for (DelayedCallback& entry : _delayedlist) entry.spent |= entry.name == cbName;
}

void CallbackInvoker::OnUpdate() {
    RunInstantCallbacks();
    RunDueCallbacks();
}

void CallbackInvoker::RunInstantCallbacks() {
    std::vector<InstantCallback> batch;
    {
        const std::scoped_lock lock(_instantLock);
        // The swap lets callbacks run without the lock, which is not recursive. What they queue
        // here waits for the next frame.
        batch.swap(_list);
    }
    for (const InstantCallback& entry : batch) Debug::Guard([&] { entry.callback(entry.context); });
}

void CallbackInvoker::RunDueCallbacks() {
    const std::scoped_lock lock(_delayedLock);
    // Entries that a callback appends are reached in this same walk.
    for (DelayedCallback& entry : _delayedlist) {
        if (entry.spent || Time::Now() < entry.dueDate) continue;
        entry.spent = true;
        Debug::Guard([&] { entry.callback(entry.context); });
    }
    _delayedlist.remove_if([](const DelayedCallback& entry) { return entry.spent; });
}
