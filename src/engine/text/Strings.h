#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Byte-wise helpers, safe on UTF-8. What needs to know the characters is in Unicode.h.
namespace Strings {

enum class Empty { Keep, Drop };

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::vector<std::string> Split(std::string_view text, std::string_view separator, Empty pieces = Empty::Keep);
/// Splits at each of the given ASCII characters.
std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators, Empty pieces = Empty::Keep);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string_view TrimAscii(std::string_view text);

/// The whole text, blanks around it aside, as a number written with "." whatever the locale.
template <class T>
std::optional<T> Parse(std::string_view text) {
    text = TrimAscii(text);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace Strings
