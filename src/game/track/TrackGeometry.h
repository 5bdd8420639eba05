#pragma once

#include "engine/core/Math.h"

// The track zig-zags: a segment that goes right runs along +Z, and one that goes left along +X.

constexpr float kBlockLength = 3.4f;
constexpr float kBlockHeight = 3.39f;
/// How much lower the track lies after stairs.
constexpr float kStairDrop = 1.1f;

inline Vec3 Forward(bool goingRight) { return goingRight ? kAxisZ : kAxisX; }
inline Vec3 Sideways(bool goingRight) { return goingRight ? kAxisX : kAxisZ; }
/// The turn about the vertical, in degrees, that faces that way.
inline float Heading(bool goingRight) { return goingRight ? 0 : 90; }
