#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Services.h"

class Node;

/// A piece of behaviour on a node. Its hooks may activate, create and destroy nodes freely; what they throw is logged.
class Component : public Object {
public:
    /// Known from `OnCreate` on, but not yet in the constructor.
    Node& Owner() const { return *_owner; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active node: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return _live; }

    /// Disables it now and removes it at the end of the frame.
    void Destroy();

protected:
    /// The first time that its node is active, and never before the builder has filled its fields.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    /// Components update in the order of the tree, so a screen comes before the popups over it.
    virtual void OnUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend class Node;
    friend class Scene;

    void Call(void (Component::*hook)());
    void CreateIfDue();
    /// Enables or disables it to match its switch and its node.
    void SyncLive();

    Node* _owner = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _scheduled = false;
    bool _doomed = false;
};

/// Where the one component of a kind puts itself when it is created, for its `Instance` to read.
template <class T>
Handle<T>& InstanceSlot() {
    return Services::Get<Handle<T>>();
}
