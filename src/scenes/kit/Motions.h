#pragma once

#include "engine/animation/Clip.h"
#include "engine/ui/CanvasGroup.h"

/// How screens move. A node's resting place is where it stands when these are called.
/// Scale a button's parent, never the button: its own scale belongs to the press.
namespace Kit {

// Entrances, which play by themselves each time that the node is shown.
void BounceIn(Node& node, float delay = 0);
void SlideIn(Node& node, Vec2 fromOffset, float delay = 0);
void FadeIn(Node& node, float delay = 0);

// Endless ones, each of which takes the node's animator.
void Pulse(Node& node, float amount = 0.05f, float seconds = 1);
void Bob(Node& node, Vec2 offset, float seconds = 1);
void Spin(Node& node, float secondsPerTurn, Vec3 axis = kAxisZ);

// Tracks for a state machine's clip, which last its whole length.
/// Eases out toward a zero offset and in away from one.
Clip& Slide(Clip& clip, Node& node, Vec2 fromOffset, Vec2 toOffset);
Clip& Fade(Clip& clip, Node& node, float from, float to);

/// The node's group, which is added when it has none.
CanvasGroup& GroupOf(Node& node);

}  // namespace Kit
