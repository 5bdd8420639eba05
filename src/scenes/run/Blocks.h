#pragma once

#include <string>

class Node;

// Templates of the track's ground. Each has a collider and a `BlockScript`.

/// Where it is to fall or to move, it shows planks or a platform in place of `model`.
Node& BlockTemplate(const std::string& model);
/// They descend along their own +X, and are planks too where they are to fall.
Node& StairsTemplate(const std::string& model);
/// `top` is the height at which the hero stands on it. A part named "Whirl" turns and bubbles.
Node& FixedBlockTemplate(const std::string& model, float top);
