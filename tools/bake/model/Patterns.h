#pragma once

#include "bake/model/Material.h"

namespace bake {

/// Makes a material out of others, from a statement whose first argument is the new name.
using PatternMaker = Material (*)(const Statement&, const MaterialLibrary&, uint32_t seed);

/// Null when the verb names no pattern.
PatternMaker FindPattern(const std::string& verb);

}  // namespace bake
