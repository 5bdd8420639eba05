#pragma once

#include "engine/tween/Tweens.h"

/// How far a pressed button shrinks. Its depth goes to zero, which the hit test ignores.
inline const Vec3 kPressedScale{0.95f, 0.95f, 0};

inline void TweenPressScale(Node& node, Vec3 scale) {
    constexpr float kSeconds = 0.05f;
    Tweens::Scale(node, scale, kSeconds);
}
