/*
 * Cuts, joins and trims text by bytes. Both splits run through one loop that takes a finder for
 * the next separator, and replacing is a split followed by a join.
 */
#include "engine/text/Strings.h"

namespace Strings {
namespace {

// "a,,b" cut at commas gives "a", "" and "b", or "a" and "b" with Empty::Drop. An empty text gives
// one empty piece or none.
std::vector<std::string> SplitWhere(std::string_view text, size_t separatorSize, Empty empty, auto findSeparator) {
    std::vector<std::string> pieces;
    while (true) {
        const size_t end = findSeparator(text);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || empty == Empty::Keep) pieces.emplace_back(piece);
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + separatorSize);
    }
}

}  // namespace

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Contains(text, from) ? Join(Split(text, from), to) : std::string(text);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, Empty pieces) {
    return SplitWhere(text, separator.size(), pieces, [&](std::string_view rest) {
        // An empty separator would be found at 0 each time and never shorten the rest, so it
        // counts as absent.
        return separator.empty() ? std::string_view::npos : rest.find(separator);
    });
}

std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators, Empty pieces) {
    return SplitWhere(text, 1, pieces, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Goes by address, not by whether the text is still empty, so that an empty first piece
        // keeps its separator.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string_view TrimAscii(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace Strings
