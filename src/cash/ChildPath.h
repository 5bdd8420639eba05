#pragma once

#include <stdexcept>

#include "engine/scene/Node.h"

/// The node at a path below `root`, or its component `T`. A panel cannot work without its parts, so a missing one
/// throws.
template <class T = Node>
T& ChildAt(const Node& root, std::string_view path) {
    Node* child = root.FindChild(path);
    if (!child) throw std::logic_error(root.Name + " has no child " + std::string(path));
    if constexpr (std::same_as<T, Node>) {
        return *child;
    } else {
        return child->Require<T>();
    }
}
