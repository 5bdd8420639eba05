#pragma once

#include <string>

#include "bake/source/Statement.h"

namespace bake {

/// Turns drawn glyphs and accents into the text of a BDF font.
std::string BakeFont(const Statements& source);

}  // namespace bake
