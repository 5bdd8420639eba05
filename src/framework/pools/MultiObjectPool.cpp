#include "framework/pools/MultiObjectPool.h"

#include "engine/core/Random.h"

MultiObjectPool::MultiObjectPool(std::span<const Handle<Node>> templates, int prewarmCount, int maxCount) {
    for (const Handle<Node>& original : templates) _pools.emplace_back(*original, prewarmCount, maxCount);
}

ObjectPool& MultiObjectPool::DrawPool() {
    const int count = static_cast<int>(_pools.size());
    // The variants differ only in looks, so the draw leaves the game's own generator alone.
    const int drawn = Random::Effects().Range(0, count);
    for (int i = 0; i < count; ++i) {
        ObjectPool& pool = _pools[(drawn + i) % count];
        if (pool.HasAvailableInstances()) return pool;
    }
    return _pools.at(drawn);
}
