/*
 * Serves scene objects by resource path and keeps returned ones for the next request. Instantiate
 * takes a waiting copy or makes one, notes it in _issuedObjects and puts it under the scene root.
 * Release uses that note to find the path, and parks the object under an inactive root node.
 * Handles are stored throughout, so objects destroyed elsewhere show up as null.
 */
#include "framework/pools/PoolManager.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "framework/Debug.h"
#include "framework/pools/PoolableComponent.h"

namespace {

constexpr const char* kRootName = "ResourcePools";
constexpr const char* kPooledTag = "PooledResource";

std::string PooledName(const std::string& path) { return PoolManager::GetTemplateNameWithoutPath(path) + "(pooled)"; }

}  // namespace

PoolManager::PoolManager() {
    if (Node* old = Scene::Root().FindChild(kRootName)) old->Destroy();
    _poolRoot = Scene::Root().AddChild(kRootName);
    _poolRoot->SetActive(false);
}

PoolManager::~PoolManager() {
    if (_poolRoot) _poolRoot->Destroy();
}

PoolManager::PooledRessource& PoolManager::GetPool(const std::string& path) {
    // The template is looked up only on the first use of a path, and the result is kept even if it
    // is null.
    const auto [entry, isNew] = _pools.try_emplace(path);
    if (isNew) entry->second.ressource = Templates::Find(path);
    return entry->second;
}

Node* PoolManager::Instantiate(const std::string& path, Vec3 position, Quat rotation) {
    auto& [original, waiting] = GetPool(path);
    if (waiting.empty()) waiting.emplace_back(_poolRoot->AddCopy(*original));
    Node* object = waiting.front();
    // The entry leaves the queue even when its object is gone, so the next call moves on to
    // another copy.
    waiting.pop_front();
    if (!object) {
        Debug::LogWarning("Pool manager using null object");
        return nullptr;
    }

    _issuedObjects[object] = {object, path};
    object->SetLocalPose(position, rotation);
    // A re-used copy may have been scaled during its last service, so it gets the template's scale
    // back.
    object->SetLocalScale(original->LocalScale());
    object->Name = PooledName(path);
    object->Tag = kPooledTag;
    object->SetParent(Scene::Root());
    object->SetActive(true);
    // The component is told after activation here and before deactivation in Release, so both
    // calls find the object switched on.
    if (auto* poolable = object->Get<PoolableComponent>()) poolable->BeginService();
    return object;
}

Node* PoolManager::Instantiate(const std::string& path, Vec3 position, Quat rotation, float lifetime) {
    // The handle turns null if the object is destroyed before its time, and Release ignores null.
    const Handle<Node> object = Instantiate(path, position, rotation);
    const auto release = [this, object] { OnLifeTimeOver(object); };
    Tweens::DelayedCall(*this, lifetime, release, TimeBase::Unscaled);
    return object;
}

void PoolManager::Release(Node* object) {
    if (!object) return;
    const auto issued = _issuedObjects.extract(object);
    // A null handle under a known address means that the served object is gone and a different one
    // now lives there.
    if (!issued || !issued.mapped().Object) return object->Destroy();

    GetPool(issued.mapped().Path).pool.emplace_back(object);
    if (auto* poolable = object->Get<PoolableComponent>()) poolable->EndService();
    object->SetActive(false);
    if (_poolRoot) {
        object->SetParent(*_poolRoot);
    } else {
        Debug::LogWarning("Failed releasing " + object->Name);
    }
}

void PoolManager::ReleaseAll(const std::string& path) {
    const std::string name = PooledName(path);
    // Collected first, because Release moves nodes to another parent and would change the tree
    // during the walk.
    std::vector<Node*> served;
    Scene::Root().Walk([&](Node& node) {
        if (node.IsActive() && node.Tag == kPooledTag && node.Name == name) served.push_back(&node);
    });
    for (Node* object : served) Release(object);
}

void PoolManager::PreWarm(const std::string& path, int amount) {
    if (std::ssize(GetPool(path).pool) >= amount) return;
    std::vector<Node*> served(amount);
    // All objects are taken before any is returned; releasing each at once would hand out the same
    // copy again. With 3 waiting and an amount of 5, this uses the 3 and makes 2 more.
    for (Node*& object : served) object = Instantiate(path);
    for (Node* object : served) Release(object);
}

// Without destroyObjects the pools are merely forgotten and their copies stay in the scene. Issued
// objects are destroyed only when both flags are set.
void PoolManager::DestroyAll(bool destroyObjects, bool destroyIssued) {
    std::vector<Handle<Node>> doomed;
    if (destroyObjects && destroyIssued) {
        for (const auto& [address, issued] : _issuedObjects) doomed.push_back(issued.Object);
        _issuedObjects.clear();
    }
    if (destroyObjects) {
        for (const auto& [path, entry] : _pools) doomed.insert(doomed.end(), entry.pool.begin(), entry.pool.end());
    }
    _pools.clear();
    for (Node* object : doomed) {
        if (object) object->Destroy();
    }
}
