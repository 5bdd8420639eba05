#pragma once

#include <string_view>

#include "engine/scene/Node.h"

/// Nodes that never show and exist to be copied with `Node::AddCopy`.
namespace Templates {

/// A template for a component's field.
Node& Make(std::string name, Recipe recipe);

/// A template that is loaded by name, as a resource is. It is built when first asked for.
void Register(std::string name, Recipe recipe);
/// Null when nothing is registered under that name.
Node* Find(std::string_view name);

}  // namespace Templates
