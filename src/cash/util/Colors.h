/*
 * Holds the game's fixed colours and picks one of the nine basic ones at random.
 */
#pragma once

#include <array>

#include "cash/util/RandomCenter.h"
#include "engine/core/Math.h"

namespace Colors {

inline const std::array<Color, 9> colors = {{
    {0, 0, 0, 1},              // black
    {0, 0, 1, 1},              // blue
    {0, 1, 1, 1},              // cyan
    {0.5f, 0.5f, 0.5f, 1},     // grey
    {0, 1, 0, 1},              // green
    {1, 0, 1, 1},              // magenta
    {1, 0, 0, 1},              // red
    {1, 1, 1, 1},              // white
    {1, 0.9216f, 0.0157f, 1},  // yellow
}};

inline const Color cash{0.19f, 0.67f, 0, 1};
// Copies the value, so `cash` has to be defined above it, and a change there alters both.
inline const Color bonus = cash;
inline const Color gems{0, 0.72f, 1, 1};
inline const Color exp{0.66f, 0.3f, 1, 1};

// The index must stay within 0 to 8, as operator[] makes no range check; this relies on
// GetIntRange leaving out its upper bound.
inline Color GetRandColor() { return colors[RandomCenter::Instance().GetIntRange(0, colors.size())]; }

}  // namespace Colors
