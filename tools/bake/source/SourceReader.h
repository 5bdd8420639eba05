#pragma once

#include <filesystem>

#include "bake/source/Statement.h"

namespace bake {

/// Reads a source into a tree of statements, with its includes and definitions expanded.
Statements ReadSource(const std::filesystem::path& file);

}  // namespace bake
