#include "engine/text/Regex.h"

#include <stdexcept>
#include <string>

#include <unicode/regex.h>

struct Regex::Compiled {
    std::unique_ptr<icu::RegexPattern> Pattern;
};

Regex::Regex(std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    auto compiled = std::make_shared<Compiled>();
    compiled->Pattern.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), 0, status));
    if (U_FAILURE(status)) throw std::invalid_argument("Bad regular expression " + std::string(pattern));
    _compiled = std::move(compiled);
}

std::optional<Regex::Match> Regex::Find(std::string_view text, size_t from) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUTextPointer input(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
    const std::unique_ptr<icu::RegexMatcher> matcher(_compiled->Pattern->matcher(status));
    if (U_FAILURE(status)) return std::nullopt;

    matcher->reset(input.getAlias());
    if (!matcher->find(static_cast<int64_t>(from), status)) return std::nullopt;
    const auto start = static_cast<size_t>(matcher->start64(status));
    return Match{start, static_cast<size_t>(matcher->end64(status)) - start};
}
