#pragma once

#include "engine/core/Math.h"

/// The part of the display that the game fills.
struct Screen {
    static Screen& Instance();

    Vec2 Size() const { return {Width, Height}; }
    float Aspect() const { return static_cast<float>(Width) / static_cast<float>(Height); }

    int Width = 540;
    int Height = 960;
};
