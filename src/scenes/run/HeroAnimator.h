#pragma once

#include <string>

class Node;

/// Puts a character's model under `root`, and on it the animator with every clip. No clip moves `root` itself.
void AddAnimatedHero(Node& root, const std::string& model);
