#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Fills a new node with its children and components.
using Recipe = std::function<void(Node&)>;

/// What stays the same when a node changes its parent.
enum class Keep { LocalPose, WorldPose };

/// One object of the scene: a pose in a tree, with components. Its parent owns it.
class Node final : public Object {
public:
    std::string Name;
    std::string Tag;
    /// Cameras draw the layers that they are given. A new child starts on its parent's.
    int Layer = 0;

    // The tree.
    Node& AddChild(std::string name);
    /// No hook runs until `recipe` has returned. The child remembers it, and so can serve as a template.
    Node& AddChild(std::string name, Recipe recipe);
    /// A copy of `original` made by running its recipe again, so that its inner references point at the copy.
    /// It takes the original's name, layer, local pose and active switch.
    Node& AddCopy(const Node& original);

    Node* Parent() const { return _parent; }
    void SetParent(Node& parent, Keep keep = Keep::LocalPose);
    /// Moves it among its siblings; later ones update later and draw on top.
    void SetSiblingIndex(size_t index);
    size_t ChildCount() const { return _children.size(); }
    Node& Child(size_t index) const { return *_children.at(index); }
    /// The children of this moment, safe to walk while they change.
    std::vector<Node*> Children() const;
    /// The node at a path of names such as "Panel/Close", active or not.
    Node* FindChild(std::string_view path) const;
    /// The first node of that name at any depth.
    Node* FindDescendant(std::string_view name) const;

    /// Visits this node and all below it, parents first. The visitor must not move nodes.
    template <class Visitor>
    void Walk(Visitor&& visit) {
        visit(*this);
        for (size_t i = 0; i < _children.size(); ++i) _children[i]->Walk(visit);
    }

    // Life.
    /// Runs the hooks that this causes before it returns.
    void SetActive(bool active);
    /// Its own switch.
    bool IsActiveSelf() const { return _activeSelf; }
    /// Switched on, and so are all its ancestors.
    bool IsActive() const { return _active; }
    /// Deactivates it for good now; at the end of the frame it is gone and its handles read as null.
    void Destroy();
    bool IsDoomed() const { return _doomed; }

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get()); match && !component->_doomed) return match;
        }
        return nullptr;
    }

    /// As `Get`, but a missing component throws.
    template <class T>
    T& Require() const {
        T* match = Get<T>();
        if (!match) ThrowMissingComponent(typeid(T).name());
        return *match;
    }

    /// The first `T` on this node or below it, active or not. Like every search, it passes over destroyed nodes.
    template <class T>
    T* GetInChildren() const {
        if (_doomed) return nullptr;
        T* match = Get<T>();
        for (size_t i = 0; !match && i < _children.size(); ++i) match = _children[i]->GetInChildren<T>();
        return match;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

    /// The nearest `T` on this node or above it.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetInParents<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Pose.
    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation = kNoRotation);

    const Mat4& LocalToWorld() const;
    Vec3 WorldPosition() const { return LocalToWorld()[3]; }
    void SetWorldPosition(Vec3 position);
    Quat WorldRotation() const;
    /// Exact as long as no rotated node sits under an unevenly scaled one.
    Vec3 WorldScale() const;

private:
    friend class Scene;

    Node() = default;

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        if (_doomed) return;
        if (T* match = Get<T>()) matches.push_back(match);
        for (const auto& child : _children) child->Collect(matches);
    }

    Node& AddHeldChild(std::string name, std::shared_ptr<const Recipe> recipe);
    void Release();
    std::unique_ptr<Node> Detach();
    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissingComponent(const char* type) const;

    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    void InvalidateWorld();

    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<const Recipe> _recipe;

    Vec3 _position{0};
    Quat _rotation = kNoRotation;
    Vec3 _scale{1};
    mutable Mat4 _localToWorld{1};
    mutable bool _worldIsStale = true;

    bool _activeSelf = true;
    bool _active = true;
    /// Still being built.
    bool _held = false;
    bool _doomed = false;
};
