#pragma once

#include <string>

class Node;

/// Puts a character's model under `root`, and on it the animator with every clip. No clip moves `root` itself.
/// Returns the node that holds the model.
Node& AddAnimatedHero(Node& root, const std::string& model);
