/*
 * Classifies characters and does casing, trimming, sorting and locale lookups through ICU. Casing
 * and language names convert to ICU's UTF-16 strings and back, except that pure ASCII is lowered
 * and raised byte by byte. Sorting and the device's number symbols go through IcuI18n::Get(),
 * which opens its library on first use and may throw.
 */
#include "engine/text/Unicode.h"

#include <algorithm>
#include <memory>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "engine/text/Format.h"
#include "engine/text/IcuI18n.h"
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

bool IsAscii(std::string_view text) {
    // The cast matters where char is signed: there the byte 0xC3 is -61 and would pass as ASCII.
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

template <class Map>
std::string MapAscii(std::string_view text, Map map) {
    std::string mapped(text);
    std::ranges::transform(mapped, mapped.begin(), map);
    return mapped;
}

/// The symbols of the device's locale, as numbers are written there.
class LocalSymbols {
public:
    LocalSymbols()
        : _icu(IcuI18n::Get()), _format(_icu.NumberFormatOpen(UNUM_DECIMAL, nullptr, 0, nullptr, nullptr, &_status)) {}
    ~LocalSymbols() { _icu.NumberFormatClose(_format); }
    // A copy would close the same format a second time.
    LocalSymbols(const LocalSymbols&) = delete;
    LocalSymbols& operator=(const LocalSymbols&) = delete;

    bool IsValid() const { return U_SUCCESS(_status); }

    std::string Symbol(UNumberFormatSymbol symbol) const {
        UErrorCode status = U_ZERO_ERROR;
        UChar text[kLongestSymbol];
        // The returned length is used, not a terminator, so a symbol that just fills the buffer
        // still reads right. A longer one fails and gives an empty text.
        const int32_t length = _icu.NumberFormatSymbol(_format, symbol, text, kLongestSymbol, &status);
        return U_SUCCESS(status) ? FromIcu(icu::UnicodeString(text, length)) : "";
    }

private:
    /// Longer than any that a locale has.
    static constexpr int32_t kLongestSymbol = 32;

    const IcuI18n& _icu;
    // Must stay above _format: members are initialised in the order of declaration, and opening
    // the format writes its result here.
    UErrorCode _status = U_ZERO_ERROR;
    UNumberFormat* _format;
};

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

// Keys are ASCII, and casing them in place spares the launch most of ICU's code: for ASCII the root locale's
// casing is the plain one.
std::string ToLower(std::string_view text) {
    if (IsAscii(text))
        return MapAscii(text, [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    // The root locale keeps the device's language out of the result: a Turkish device still lowers
    // "I" to "i".
    return FromIcu(ToIcu(text).toLower(icu::Locale::getRoot()));
}

std::string ToUpper(std::string_view text) {
    if (IsAscii(text))
        return MapAscii(text, [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    // The length may change: "straße" becomes "STRASSE".
    return FromIcu(ToIcu(text).toUpper(icu::Locale::getRoot()));
}

std::string ToTitle(std::string_view text, const std::string& language) {
    // The null asks for ICU's own word breaks. The language counts: "ijssel" becomes "IJssel" in
    // Dutch.
    return FromIcu(ToIcu(text).toTitle(nullptr, icu::Locale(language.c_str())));
}

std::string_view Trim(std::string_view text) {
    size_t start = 0;
    size_t end = text.size();
    // `at` runs one character ahead, and the bound follows it only past white space. For a
    // no-break space, "a" and a blank, 4 bytes in all, start stops at 2 and end at 3, which leaves
    // "a". If all is blank, start reaches the end and the second loop does nothing.
    for (size_t at = start; at < end && IsWhiteSpace(Utf8::Next(text, at));) start = at;
    for (size_t at = end; at > start && IsWhiteSpace(Utf8::Previous(text, at));) end = at;
    return text.substr(start, end - start);
}

void Sort(std::span<std::string> texts) {
    const IcuI18n& icu = IcuI18n::Get();
    UErrorCode status = U_ZERO_ERROR;
    // The root locale's order: "" names it, where nothing would name the device's.
    const std::unique_ptr<UCollator, decltype(icu.CollatorClose)> collator(icu.CollatorOpen("", &status),
                                                                           icu.CollatorClose);
    std::ranges::sort(texts, [&](const std::string& a, const std::string& b) {
        // Without a collator the order is that of the bytes.
        return collator ? icu.CollateUtf8(collator.get(), a.data(), std::ssize(a), b.data(), std::ssize(b), &status) ==
                              UCOL_LESS
                        : a < b;
    });
}

std::optional<std::string> NativeLanguageName(const std::string& language) {
    const icu::Locale locale(language.c_str());
    // ICU names an unknown language by its code, which would pass for a name, so the code is
    // looked up first. "de-DE" is looked up as "de".
    if (!IsKnownLanguage(locale.getLanguage())) return std::nullopt;
    icu::UnicodeString name;
    return FromIcu(locale.getDisplayLanguage(locale, name));
}

std::string EnglishLanguageName(const std::string& language) {
    icu::UnicodeString name;
    return FromIcu(icu::Locale(language.c_str()).getDisplayLanguage(icu::Locale::getEnglish(), name));
}

std::string LocalNumber(float number) {
    LocalSymbols symbols;
    if (!symbols.IsValid()) return ToText(number);
    // In a German locale "1.5" becomes "1,5".
    return Strings::ReplaceAll(ToText(number), ".", symbols.Symbol(UNUM_DECIMAL_SEPARATOR_SYMBOL));
}

// Both fields are empty if the format can't be opened.
Currency RegionCurrency() {
    LocalSymbols symbols;
    if (!symbols.IsValid()) return {};
    return {symbols.Symbol(UNUM_CURRENCY_SYMBOL), symbols.Symbol(UNUM_INTL_CURRENCY_SYMBOL)};
}

}  // namespace Unicode
