#pragma once

#include <vector>

#include "bake/source/Statement.h"

namespace bake {

/// Plays an effect's recipe or a score into mono samples at kSampleRate.
std::vector<float> BakeSound(const Statements& source);

}  // namespace bake
