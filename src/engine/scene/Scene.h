#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// The tree of nodes, and the steps of a frame that run its components.
class Scene {
public:
    static Scene& Instance() { return Services::Get<Scene>(); }
    /// The parent of every top-level node.
    static Node& Root() { return Instance()._root; }

    /// Starts the components that wait for it, and those that they enable.
    void StartPending();
    void FixedUpdate();
    void Update();
    void NotifyInBackground(bool inBackground);
    void DestroyDoomed();
    /// Destroys every node, with all hooks.
    void Clear();

private:
    friend class Component;
    friend class Node;

    void Schedule(Node& node);
    void CallScheduled(void (Component::*hook)());
    static void Retire(Component& component);

    Node _root;
    /// The live components in tree order, as of the last `StartPending`.
    std::vector<Component*> _schedule;
    bool _scheduleIsStale = false;
    std::vector<Component*> _activationStack;
    std::vector<Handle<Node>> _doomedNodes;
    std::vector<Handle<Component>> _doomedComponents;
};
