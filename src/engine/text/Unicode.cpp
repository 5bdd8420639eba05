#include "engine/text/Unicode.h"

#include <algorithm>
#include <memory>

#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"

namespace Unicode {
namespace {

UChar32 ToIcu(char32_t character) { return static_cast<UChar32>(character); }
icu::UnicodeString ToIcu(std::string_view text) { return icu::UnicodeString::fromUTF8(text); }

std::string FromIcu(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

bool IsKnownLanguage(std::string_view language) {
    for (const char* const* known = icu::Locale::getISOLanguages(); *known; ++known) {
        if (language == *known) return true;
    }
    return false;
}

}  // namespace

bool IsLetter(char32_t character) { return u_isalpha(ToIcu(character)); }
bool IsLetterOrDigit(char32_t character) { return u_isalnum(ToIcu(character)); }
bool IsLower(char32_t character) { return u_islower(ToIcu(character)); }
bool IsWhiteSpace(char32_t character) { return u_isUWhiteSpace(ToIcu(character)); }
bool IsPunctuation(char32_t character) { return u_ispunct(ToIcu(character)); }
char32_t ToUpper(char32_t character) { return static_cast<char32_t>(u_toupper(ToIcu(character))); }

std::string ToLower(std::string_view text) { return FromIcu(ToIcu(text).toLower(icu::Locale::getRoot())); }
std::string ToUpper(std::string_view text) { return FromIcu(ToIcu(text).toUpper(icu::Locale::getRoot())); }

std::string ToTitle(std::string_view text, const std::string& language) {
    return FromIcu(ToIcu(text).toTitle(nullptr, icu::Locale(language.c_str())));
}

std::string_view Trim(std::string_view text) {
    size_t start = 0;
    size_t end = text.size();
    for (size_t at = start; at < end && IsWhiteSpace(Utf8::Next(text, at));) start = at;
    for (size_t at = end; at > start && IsWhiteSpace(Utf8::Previous(text, at));) end = at;
    return text.substr(start, end - start);
}

void Sort(std::span<std::string> texts) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    std::ranges::sort(texts, [&](const std::string& a, const std::string& b) {
        return collator ? collator->compareUTF8(a, b, status) == UCOL_LESS : a < b;
    });
}

std::optional<std::string> NativeLanguageName(const std::string& language) {
    const icu::Locale locale(language.c_str());
    if (!IsKnownLanguage(locale.getLanguage())) return std::nullopt;
    icu::UnicodeString name;
    return FromIcu(locale.getDisplayLanguage(locale, name));
}

std::string EnglishLanguageName(const std::string& language) {
    icu::UnicodeString name;
    return FromIcu(icu::Locale(language.c_str()).getDisplayLanguage(icu::Locale::getEnglish(), name));
}

std::string LocalNumber(float number) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale::getDefault(), status);
    if (U_FAILURE(status)) return ToText(number);
    const std::string mark = FromIcu(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    return Strings::ReplaceAll(ToText(number), ".", mark);
}

Currency RegionCurrency() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale::getDefault(), status);
    if (U_FAILURE(status)) return {};
    return {FromIcu(symbols.getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol)),
            FromIcu(symbols.getSymbol(icu::DecimalFormatSymbols::kIntlCurrencySymbol))};
}

}  // namespace Unicode
