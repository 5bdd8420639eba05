#pragma once

#include <deque>
#include <map>
#include <unordered_map>

#include "engine/scene/Node.h"

/// Pools of active copies of the templates that are registered by resource path.
class PoolManager final : public Object {
public:
    struct PooledRessource {
        /// Null when the path holds no template.
        Handle<Node> ressource;
        std::deque<Handle<Node>> pool;
    };

    static PoolManager& Instance() { return Services::Get<PoolManager>(); }

    PoolManager();
    ~PoolManager() override;

    /// Null when the copy whose turn it was has been destroyed while it waited.
    Node* Instantiate(const std::string& path, Vec3 position = Vec3(0), Quat rotation = kNoRotation);
    /// Releases the object after `lifetime` seconds of unscaled time.
    Node* Instantiate(const std::string& path, Vec3 position, Quat rotation, float lifetime);

    /// An object that this manager did not serve is destroyed.
    void Release(Node* object);
    void OnLifeTimeOver(Node* object) { Release(object); }
    void ReleaseAll(const std::string& path);

    void PreWarm(const std::string& path, int amount);
    void DestroyAll(bool destroyObjects, bool destroyIssued);
    void Destroy(const std::string& /*path*/) {}

    PooledRessource& GetPool(const std::string& path);
    static std::string GetTemplateNameWithoutPath(const std::string& path) { return path.substr(path.rfind('/') + 1); }

private:
    struct Issued {
        Handle<Node> Object;
        std::string Path;
    };

    std::map<std::string, PooledRessource> _pools;
    std::unordered_map<const Node*, Issued> _issuedObjects;
    Handle<Node> _poolRoot;
};
