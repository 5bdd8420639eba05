/*
 * Serves copies of a template and takes them back for re-use. Waiting copies sit in their own
 * pool's queue, while objects in use are listed in one table shared by all pools, which lets the
 * static Release find the right pool from the object alone.
 */
#include "framework/pools/ObjectPool.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/scene/Scene.h"
#include "framework/Debug.h"

namespace {

struct SharedByPools {
    // Members are initialized before this body runs, so the node already exists here.
    SharedByPools() { PooledObjects->SetActive(false); }

    Handle<Node> PooledObjects = Scene::Root().AddChild("Pools");
    struct Served {
        /// Tells a served object from a later one at the same address.
        Handle<Node> Object;
        Handle<ObjectPool> Pool;
    };

    /// Every object in use, with the pool that served it.
    std::unordered_map<const Node*, Served> _instances;
};

SharedByPools& Shared() { return Services::Get<SharedByPools>(); }

}  // namespace

ObjectPool::ObjectPool(Node& original, int prewarmCount, int maxCount) : _template(original), _maxCount(maxCount) {
    // The template is switched off before the first copy is made, so that copies start out
    // inactive.
    original.SetActive(false);
    for (int i = 0; i < prewarmCount; ++i) _objects.emplace_back(NewCopy());
}

Node& ObjectPool::NewCopy() const { return Shared().PooledObjects->AddCopy(*_template); }

Node& ObjectPool::Instantiate() {
    // An empty pool grows on demand; maxCount plays no part here.
    if (_objects.empty()) _objects.emplace_back(NewCopy());
    const Handle<Node> object = std::move(_objects.front());
    _objects.pop_front();
    Shared()._instances[object] = {object, this};
    return *object;
}

Node& ObjectPool::Instantiate(Vec3 localPosition, Quat localRotation, Node& parent) {
    Node& object = Instantiate();
    object.SetParent(parent, Keep::WorldPose);
    object.SetLocalPose(localPosition, localRotation);
    return object;
}

void ObjectPool::Release(Node& object) {
    // Extracting removes the entry, so releasing the same object twice in a row throws the second
    // time.
    const auto served = Shared()._instances.extract(&object);
    if (!served || served.mapped().Object != &object) throw std::invalid_argument("Object not coming from a pool");

    ObjectPool* pool = served.mapped().Pool;
    // An object whose pool is gone is destroyed, like one that finds its pool full.
    if (pool && pool->_objects.size() < pool->_maxCount) {
        pool->_objects.emplace_back(object);
        object.SetActive(false);
        object.SetParent(*Shared().PooledObjects, Keep::WorldPose);
    } else {
        Debug::LogWarning("Pool " + object.Name + " went over capacity");
        object.Destroy();
    }
}
