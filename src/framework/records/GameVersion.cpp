/*
 * Turns dotted version text into three integers, which `std::array` compares from left to right.
 */
#include "framework/records/GameVersion.h"

#include "engine/text/Format.h"
#include "engine/text/Strings.h"

std::array<int, 3> ParseGameVersion(std::string_view text) {
    const std::vector<std::string> pieces = Strings::Split(text, ".");
    std::array<int, 3> version{};
    // Pieces past the third are never parsed: "1.2.3.x" gives {1, 2, 3}, and "1.2" gives {1, 2,
    // 0}.
    for (size_t i = 0; i < std::min(version.size(), pieces.size()); ++i) {
        const std::optional<int> number = Strings::Parse<int>(pieces[i]);
        if (!number) throw FormatError(Format("\"{0}\" is not a version", text));
        version[i] = *number;
    }
    return version;
}
