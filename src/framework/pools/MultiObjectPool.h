#pragma once

#include <span>

#include "framework/pools/ObjectPool.h"

/// One pool for each variant of a thing; it serves a random variant.
class MultiObjectPool {
public:
    MultiObjectPool(std::span<const Handle<Node>> templates, int prewarmCount, int maxCount);

    /// Prefers a variant that has a copy waiting.
    Node& Instanciate() { return DrawPool().Instantiate(); }
    Node& Instantiate(Vec3 localPosition, Quat localRotation, Node& parent) {
        return DrawPool().Instantiate(localPosition, localRotation, parent);
    }

    static void Release(Node& object) { ObjectPool::Release(object); }

private:
    ObjectPool& DrawPool();

    std::deque<ObjectPool> _pools;
};
