#pragma once

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    /// Holds the start until the very end.
    Step,
};

/// How far along a motion is at time `t`, both from 0 to 1. The back eases overshoot.
float Eased(Ease ease, float t);
