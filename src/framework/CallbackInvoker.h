#pragma once

#include <any>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// Runs callbacks in the main loop: at the next frame, for any thread, or after a delay in game time.
class CallbackInvoker final : public Component {
public:
    /// The argument carries the outcome, and is empty when there is none.
    using EventCallback = std::function<void(const std::any& param)>;

    /// Main thread; another thread must be handed the reference.
    static CallbackInvoker& Instance() { return *InstanceSlot<CallbackInvoker>(); }
    static bool Exists() { return InstanceSlot<CallbackInvoker>(); }

    /// Safe from any thread.
    void InvokeCallback(EventCallback callback, std::any param = {}, std::string name = "");
    /// Main thread. An empty name is no name.
    void InvokeCallback(EventCallback callback, std::any param, float delay, std::string name = "");
    /// Drops the delayed callbacks of that name.
    void CancelScheduledCallback(std::string_view cbName);

private:
    struct InstantCallback {
        EventCallback callback;
        std::any context;
        std::string name;
    };

    struct DelayedCallback {
        EventCallback callback;
        std::any context;
        double dueDate;
        std::string name;
        /// Run or cancelled. It stays in the list until the walk is over, as a callback may cancel any entry.
        bool spent = false;
    };

    void OnCreate() override { InstanceSlot<CallbackInvoker>() = this; }
    void OnUpdate() override;
    void RunInstantCallbacks();
    void RunDueCallbacks();

    std::mutex _instantLock;
    std::vector<InstantCallback> _list;
    std::recursive_mutex _delayedLock;
    std::list<DelayedCallback> _delayedlist;
};

/// Calls a callback, if there is one. It calls a copy, so the callback may replace the original.
template <class Callback, class... Args>
void CallIfSet(const Callback& callback, Args&&... arguments) {
    if (const Callback copy = callback) copy(std::forward<Args>(arguments)...);
}

/// Calls a one-shot callback, if there is one. It is cleared first, so it may set up its own successor.
template <class Callback, class... Args>
void CallOnce(Callback& callback, Args&&... arguments) {
    Callback taken;
    taken.swap(callback);
    if (taken) taken(std::forward<Args>(arguments)...);
}
