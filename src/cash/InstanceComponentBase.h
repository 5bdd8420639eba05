#pragma once

#include "engine/scene/Node.h"

/// The base of a component of which there is one: a later copy destroys its own node.
template <class T, class Base = Component>
class InstanceComponentBase : public Base {
public:
    static Handle<T> Instance() { return InstanceSlot<T>(); }

protected:
    /// The set-up of the copy that became the instance.
    virtual void _Awake() {}

private:
    void OnCreate() final {
        if (Instance()) return this->Owner().Destroy();
        InstanceSlot<T>() = static_cast<T*>(this);
        _Awake();
    }
};
