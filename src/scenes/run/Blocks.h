#pragma once

#include <string>

class Node;

// Templates of the track's ground. Each has a collider and a `BlockScript`, and its model under the child "Look".
Node& BlockTemplate(const std::string& model);
/// They descend along their own +X.
Node& StairsTemplate(const std::string& model);
/// `top` is the height at which the hero stands on it.
Node& SpikesTemplate(const std::string& model, float top);
