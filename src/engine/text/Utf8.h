#pragma once

#include <string>
#include <string_view>

/// UTF-8 to and from code points. A damaged sequence reads as U+FFFD.
namespace Utf8 {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// The character at `offset`, which moves past it.
char32_t Next(std::string_view text, size_t& offset);
/// The character before `offset`, which moves back to its start.
char32_t Previous(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
/// The number of characters.
size_t Length(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace Utf8
