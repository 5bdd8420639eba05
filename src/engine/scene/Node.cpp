/*
 * Builds, rearranges, searches and retires the tree of nodes. Whether a node is active depends on
 * its switch, hold, doom and parent; RefreshActive carries a change of these down the tree and
 * then runs the hooks of the affected components. A recipe fills its node while that is held, and
 * Release ends the hold. Destroy queues the node and switches it off, leaving the freeing to the
 * scene.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/Scene.h"

Node& Node::AddChild(std::string name) {
    Node& child = *_children.emplace_back(new Node);
    child.Name = std::move(name);
    child.Layer = Layer;
    child._parent = this;
    child._active = _active;
    return child;
}

Node& Node::AddChild(std::string name, Recipe recipe) {
    Node& child = AddHeldChild(std::move(name), std::make_shared<const Recipe>(std::move(recipe)));
    child.Release();
    return child;
}

Node& Node::AddCopy(const Node& original) {
    if (!original._recipe) throw std::logic_error(fmt::format("\"{}\" is not a template", original.Name));
    Node& copy = AddHeldChild(original.Name, original._recipe);
    // Set after the recipe has run, so they win over its values, and before Release, so the hooks
    // already see them.
    copy.Layer = original.Layer;
    copy.SetLocalPose(original._position, original._rotation);
    copy.SetLocalScale(original._scale);
    copy._activeSelf = original._activeSelf;
    copy.Release();
    return copy;
}

Node& Node::AddHeldChild(std::string name, std::shared_ptr<const Recipe> recipe) {
    Node& child = AddChild(std::move(name));
    // Components that the recipe attaches find an inactive node, so their OnCreate waits for
    // Release.
    child._held = true;
    child._active = false;
    child._recipe = std::move(recipe);
    (*child._recipe)(child);
    return child;
}

void Node::Release() {
    _held = false;
    RefreshActive();
}

void Node::SetParent(Node& parent, Keep keep) {
    if (&parent == _parent) return;
    for (const Node* above = &parent; above; above = above->_parent) {
        if (above == this) throw std::logic_error(fmt::format("\"{}\" cannot be put under itself", Name));
    }
    // Must be worked out while the old parent is still linked, as the world getters climb through
    // it. World x = 5 under an unrotated, unscaled parent at x = 3 becomes local x = 2.
    if (keep == Keep::WorldPose) {
        _position = TransformPoint(glm::inverse(parent.LocalToWorld()), WorldPosition());
        _rotation = glm::inverse(parent.WorldRotation()) * WorldRotation();
        _scale = WorldScale() / parent.WorldScale();
    }
    // Detach finds the siblings through `_parent`, so that pointer may change only afterwards.
    parent._children.push_back(Detach());
    _parent = &parent;
    InvalidateWorld();
    RefreshActive();
}

void Node::SetSiblingIndex(size_t index) {
    // The index counts the siblings without this node: in A, B, C, moving A to 1 gives B, A, C.
    // Too large an index means last.
    auto self = Detach();
    auto& siblings = _parent->_children;
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    if (_active) Scene::Instance()._scheduleIsStale = true;
    return self;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    for (const auto& child : _children) {
        if (!child->_doomed) children.push_back(child.get());
    }
    return children;
}

Node* Node::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_doomed || child->Name != path.substr(0, slash)) continue;
        // Commits to the first child of a matching name: if two are called "Panel", "Close" is not
        // looked for in the second.
        return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_doomed) continue;
        if (child->Name == name) return child.get();
        if (Node* match = child->FindDescendant(name)) return match;
    }
    return nullptr;
}

void Node::SetActive(bool active) {
    if (active == _activeSelf) return;
    _activeSelf = active;
    RefreshActive();
}

void Node::Destroy() {
    if (_doomed) return;
    _doomed = true;
    Scene::Instance()._doomedNodes.emplace_back(this);
    RefreshActive();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._owner = this;
    // On an inactive node both calls do nothing, and the refresh that activates it makes up for
    // them.
    attached.CreateIfDue();
    attached.SyncLive();
    return attached;
}

void Node::ThrowMissingComponent(const char* type) const {
    throw std::logic_error(fmt::format("\"{}\" has no component {}", Name, type));
}

// The whole subtree changes state before any hook runs, and all are created before any is enabled. Hooks can come
// back in here, so the affected components go on a shared stack, and each is looked at afresh when its turn comes.
void Node::RefreshActive() {
    std::vector<Component*>& stack = Scene::Instance()._activationStack;
    const size_t first = stack.size();
    PropagateActive(stack);
    const size_t end = stack.size();
    // By index, because a hook that comes back in can grow the stack and move its storage. It
    // shrinks the stack to where it began, so this range stays whole.
    for (size_t i = first; i < end; ++i) stack[i]->CreateIfDue();
    for (size_t i = first; i < end; ++i) stack[i]->SyncLive();
    stack.resize(first);
}

void Node::PropagateActive(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_held && !_doomed && (!_parent || _parent->_active);
    // Those below depend on this node through `_active` alone, so nothing changes for them either.
    if (active == _active) return;
    _active = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->PropagateActive(affected);
}
