#pragma once

#include <functional>

#include "engine/core/Math.h"

class Animator;
class GamePlayScript;
class Node;

/// Gives the run what all sceneries share: the templates of coins and hazards, and the fireball.
void BuildProps(Node& root, GamePlayScript& run);

/// Lights a flickering fire that stands on the node's origin.
void AddFire(Node& node);

/// Lays a spot on the ground under whatever `caster` gives.
void AddShadow(Node& parent, float diameter, std::function<const Node*()> caster);

// Flashes, which play once for each `Play("Show")`.
/// A ring that spreads over the ground.
Animator& AddRipple(Node& parent, const Color& colour, float diameter);
/// A star that faces the run's camera.
Animator& AddImpact(Node& parent);

/// Draws a line of ink around every model at or below the node.
void AddOutline(Node& node);
