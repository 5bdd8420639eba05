#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Characters, casing, sorting and culture data. Texts are UTF-8, and languages are codes such as "de".
namespace Unicode {

bool IsLetter(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool IsLower(char32_t character);
bool IsWhiteSpace(char32_t character);
bool IsPunctuation(char32_t character);
char32_t ToUpper(char32_t character);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToTitle(std::string_view text, const std::string& language);
/// Without the white space at either end, no-break spaces included.
std::string_view Trim(std::string_view text);
/// Sorts as a dictionary does, accents and case counting last.
void Sort(std::span<std::string> texts);

/// What the language calls itself; nothing for an unknown code.
std::optional<std::string> NativeLanguageName(const std::string& language);
/// The language's name in English, such as "German".
std::string EnglishLanguageName(const std::string& language);
/// A number with the device's decimal mark and no more digits than it needs.
std::string LocalNumber(float number);

struct Currency {
    std::string Symbol;
    std::string IsoCode;
};
/// The money of the device's region.
Currency RegionCurrency();

}  // namespace Unicode
