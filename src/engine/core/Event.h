#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Logger.h"

/// A notification with any number of listeners, each of which lasts as long as its owner.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void Subscribe(const Object& owner, Listener listener) { _entries.push_back({owner, true, std::move(listener)}); }
    /// For a listener that outlives the event.
    void Subscribe(Listener listener) { _entries.push_back({nullptr, false, std::move(listener)}); }

    void Unsubscribe(const Object& owner) {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.Owner == &owner || entry.IsOrphan(); });
    }
    void Clear() { _entries.clear(); }

    /// Calls the listeners of this moment, in order. One that throws is logged and does not stop the others.
    void Raise(Args... args) const {
        for (const Entry& entry : std::vector(_entries)) {
            if (!entry.IsOrphan()) Logger::Guard([&] { entry.Call(args...); });
        }
    }

private:
    struct Entry {
        Handle<const Object> Owner;
        bool HasOwner;
        Listener Call;

        bool IsOrphan() const { return HasOwner && !Owner; }
    };

    std::vector<Entry> _entries;
};
