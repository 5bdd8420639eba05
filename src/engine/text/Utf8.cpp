/*
 * Steps through UTF-8 by code point with ICU's macros, and builds decoding, encoding and counting
 * on those steps. A step forward takes at least one byte, even from a damaged sequence, so the
 * loops come to an end.
 */
#include "engine/text/Utf8.h"

#include <unicode/utf8.h>

namespace Utf8 {

char32_t Next(std::string_view text, size_t& offset) {
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), character);
    return static_cast<char32_t>(character);
}

char32_t Previous(std::string_view text, size_t& offset) {
    // The macro moves a signed 32-bit index, so the offset goes through a copy.
    auto index = static_cast<int32_t>(offset);
    UChar32 character = 0;
    U8_PREV_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data()), 0, index, character);
    offset = static_cast<size_t>(index);
    return static_cast<char32_t>(character);
}

void Append(std::string& text, char32_t character) {
    char bytes[U8_MAX_LENGTH];
    size_t length = 0;
    // Writes without checking the character, which must be a valid code point. U+20AC gives the
    // three bytes E2 82 AC.
    U8_APPEND_UNSAFE(bytes, length, character);
    text.append(bytes, length);
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (size_t offset = 0; offset < text.size();) characters += Next(text, offset);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

size_t Length(std::string_view text) {
    size_t length = 0;
    for (size_t offset = 0; offset < text.size(); ++length) Next(text, offset);
    return length;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

}  // namespace Utf8
