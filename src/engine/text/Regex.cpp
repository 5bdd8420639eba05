/*
 * Compiles a pattern once and searches UTF-8 text with it through ICU's C functions. The
 * constructor puts the compiled pattern behind a shared pointer, so copies of a Regex share it and
 * the last one closes it. A search works on its own clone and reports byte positions.
 */
#include "engine/text/Regex.h"

#include <stdexcept>
#include <string>

#include <unicode/unistr.h>
#include <unicode/utext.h>

#include "engine/text/IcuI18n.h"

struct Regex::Compiled {
    ~Compiled() { IcuI18n::Get().RegexClose(Pattern); }

    /// Never matched with itself: each search clones it, so that a constant serves every thread.
    URegularExpression* Pattern = nullptr;
};

Regex::Regex(std::string_view pattern) {
    const IcuI18n& icu = IcuI18n::Get();
    const icu::UnicodeString source = icu::UnicodeString::fromUTF8(pattern);
    UErrorCode status = U_ZERO_ERROR;
    URegularExpression* compiled = icu.RegexOpen(source.getBuffer(), source.length(), 0, nullptr, &status);
    if (U_FAILURE(status)) {
        icu.RegexClose(compiled);
        throw std::invalid_argument("Bad regular expression " + std::string(pattern));
    }
    _compiled = std::make_shared<Compiled>(compiled);
}

std::optional<Regex::Match> Regex::Find(std::string_view text, size_t from) const {
    const IcuI18n& icu = IcuI18n::Get();
    UErrorCode status = U_ZERO_ERROR;
    // Opened over the bytes themselves, so ICU's positions are byte offsets: a digit pattern in
    // "é1" gives offset 2, length 1. Declared before the matcher, and so outlives it.
    const icu::LocalUTextPointer input(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
    const std::unique_ptr<URegularExpression, decltype(icu.RegexClose)> matcher(
        icu.RegexClone(_compiled->Pattern, &status), icu.RegexClose);
    if (U_FAILURE(status)) return std::nullopt;

    icu.RegexSetUText(matcher.get(), input.getAlias(), &status);
    // An error ends here as well: on a failed status the search does nothing and returns false.
    if (!icu.RegexFind64(matcher.get(), static_cast<int64_t>(from), &status)) return std::nullopt;
    const auto start = static_cast<size_t>(icu.RegexStart64(matcher.get(), 0, &status));
    return Match{start, static_cast<size_t>(icu.RegexEnd64(matcher.get(), 0, &status)) - start};
}
