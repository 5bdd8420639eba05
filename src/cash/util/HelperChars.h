/*
 * Decides character by character what a field accepts. The checks are built on one another, so
 * widening IsNumberChar or IsEnNameChar also widens those for accounts, phones, cards and cities.
 * The two for cash also look at the text typed so far, to let a mark in only once.
 */
#pragma once

#include <string_view>

// Which characters the payment layer's fields accept.
namespace HelperFuncs {

// The length is given because the table holds a zero character, at which a plain literal would
// end. 4 marks, 32 control characters and 5 more marks make 41; keep the number in step with the
// table.
inline constexpr std::string_view InvalidFilePathNameChars{
    "\"<>|\0\1\2\3\4\5\6\7\10\11\12\13\14\15\16\17\20\21\22\23\24\25\26\27\30\31\32\33\34\35\36\37:*?\\/", 41};
// In char32_t the ideographic full stop and the full-width comma are one element each, as IsOneOf
// needs.
inline constexpr std::u32string_view InvalidCustomChars = U" \r\n'\"~`!@#$%^&*()+=><|{}/\\:;,?,.\u3002\uFF0C";

constexpr bool IsOneOf(char32_t c, std::u32string_view characters) { return characters.find(c) != characters.npos; }

// ASCII digits alone; those of other scripts are refused.
constexpr bool IsNumberChar(char32_t c) { return c >= '0' && c <= '9'; }
constexpr bool IsEnNameChar(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsCountryCodeChar(char32_t c) { return IsEnNameChar(c); }
constexpr bool IsLetterNumberChar(char32_t c) { return IsEnNameChar(c) || IsNumberChar(c); }
constexpr bool IsAccountChar(char32_t c) { return IsLetterNumberChar(c); }
constexpr bool IsPhoneNumberChar(char32_t c) { return IsNumberChar(c) || c == '+'; }
// Judges one character, not the length or the grouping of the number.
constexpr bool IsCardNumberChar(char32_t c) { return IsNumberChar(c) || c == ' '; }
constexpr bool IsCardDateChar(char32_t c) { return IsNumberChar(c) || c == '/'; }
constexpr bool IsCreditDateChar(char32_t c) { return IsCardDateChar(c); }
constexpr bool IsCityChar(char32_t c) { return IsEnNameChar(c) || c == ' '; }
constexpr bool IsStateChar(char32_t c) { return IsCityChar(c); }
constexpr bool IsEmailChar(char32_t c) { return IsLetterNumberChar(c) || IsOneOf(c, U"-.@_"); }
constexpr bool IsLetterNameChar(char32_t c) { return IsLetterNumberChar(c) || IsOneOf(c, U" ._"); }
constexpr bool IsValidChar(char32_t c) { return !IsOneOf(c, InvalidCustomChars); }
// The basic block of CJK ideographs; the extension blocks lie outside it.
constexpr bool IsChineseLetter(int code) { return code >= 0x4e00 && code <= 0x9fff; }

/// A digit, or the first "." of `text`.
constexpr bool IsCashCharNoMark(std::string_view text, char32_t addedChar) {
    // `text` must not hold `addedChar` yet: "4" takes a ".", and "4." refuses a second one.
    return IsNumberChar(addedChar) || (addedChar == '.' && text.find('.') == text.npos);
}

/// The same, or the first "$".
constexpr bool IsCashChar(std::string_view text, char32_t addedChar) {
    return IsCashCharNoMark(text, addedChar) || (addedChar == '$' && text.find('$') == text.npos);
}

bool IsEmailString(std::string_view email);
/// Asks only for one "@" with a name before it and a dotted host after it.
bool IsEmailStringOld(std::string_view email);

}  // namespace HelperFuncs
