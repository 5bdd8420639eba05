#pragma once

#include <deque>

#include "engine/scene/Node.h"

/// Inactive copies of one template, kept for re-use.
class ObjectPool final : public Object {
public:
    /// `maxCount` limits only the copies that wait; any number may be in use.
    ObjectPool(Node& original, int prewarmCount, int maxCount);

    /// The copy comes inactive; the caller shows it once it is in place.
    Node& Instantiate();
    Node& Instantiate(Vec3 localPosition, Quat localRotation, Node& parent);
    bool HasAvailableInstances() const { return !_objects.empty(); }

    /// Gives an object back to the pool that served it. Any other object throws.
    static void Release(Node& object);

private:
    Node& NewCopy() const;

    std::deque<Handle<Node>> _objects;
    Handle<Node> _template;
    size_t _maxCount;
};
