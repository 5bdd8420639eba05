#pragma once

#include <vector>

#include "engine/core/Math.h"

/// Foresees a saw or a platform that goes back and forth along a path, as a player would: from how it last moved.
class Shuttle {
public:
    /// `step` is its motion in one frame.
    Shuttle(std::vector<Vec3> path, Vec3 position, Vec3 step);

    Vec3 At(int framesAhead) const;

private:
    std::vector<Vec3> _path;
    float _length = 0;
    float _travelled = 0;
    /// Negative on the way back.
    float _pace;
};
