#pragma once

#include <filesystem>

namespace bake {

/// Bakes one source, whose extension says what it is, into the output file. An atlas also writes its index beside it.
void Bake(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace bake
