#pragma once

#include <array>
#include <string_view>

/// The first three numbers of a text such as "1.6.0", a missing one counting 0. They compare as versions do.
/// Throws FormatError for a piece that is no number.
std::array<int, 3> ParseGameVersion(std::string_view text);
