/*
 * Converts a statement's words on demand into numbers, ranges and pictures. The accessors build on
 * one another, from Word over Number to Integer and Amount, and each adds its own check. A caller
 * gets a valid value or a SourceError, thrown by Fail with the statement's place in front.
 */
#include "bake/source/Statement.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

#include <fmt/core.h>

namespace bake {
namespace {

constexpr float kLargestNumber = 100000;
constexpr int kLargestAmount = 1024;

// Sums such as "3+-2" let a definition offset its parameters.
float ParseSum(const Statement& statement, std::string_view text) {
    const char* next = text.data();
    const char* const end = next + text.size();
    float sum = 0;
    do {
        float sign = 1;
        for (; next != end && (*next == '+' || *next == '-'); ++next) {
            // Signs in a row multiply: in "3+-2" the second term gets -1, so the sum is 1. They
            // are consumed here because from_chars takes no plus.
            if (*next == '-') sign = -sign;
        }
        float term = 0;
        // The fixed format knows no exponents, so "1e5" stops at the "e" and is rejected.
        const auto [rest, error] = std::from_chars(next, end, term, std::chars_format::fixed);
        const bool ended = rest == end || *rest == '+' || *rest == '-';
        // Written as a negation to reject "nan" too, which from_chars accepts. An empty text or a
        // trailing sign leaves no digits and fails as well. The bound holds for each term, not for
        // the sum.
        if (error != std::errc() || !ended || !(term <= kLargestNumber)) {
            statement.Fail(fmt::format("'{}' is not a number", text));
        }
        sum += sign * term;
        next = rest;
    } while (next != end);
    return sum;
}

}  // namespace

const std::string& Statement::Word(size_t index) const {
    if (index >= Count()) Fail(fmt::format("'{}' needs more than {} arguments", Verb, Count()));
    return Arguments[index];
}

float Statement::Number(size_t index) const { return ParseSum(*this, Word(index)); }

float Statement::NumberOr(size_t index, float absent) const { return index < Count() ? Number(index) : absent; }

int Statement::Integer(size_t index) const {
    const float number = Number(index);
    if (number != std::floor(number)) Fail(fmt::format("'{}' is not a whole number", Word(index)));
    return static_cast<int>(number);
}

int Statement::Amount(size_t index) const {
    const int amount = Integer(index);
    if (amount < 1 || amount > kLargestAmount) Fail(fmt::format("{} is not between 1 and {}", amount, kLargestAmount));
    return amount;
}

Span Statement::Range(size_t index) const {
    const std::string_view word = Word(index);
    const size_t dots = word.find("..");
    // "4" becomes 4 to 5, while "2..5" becomes 2 to 5, a length of 3. Either edge may be a sum,
    // such as "2..2+3".
    if (dots == std::string_view::npos) return {Number(index), Number(index) + 1};
    const Span span{ParseSum(*this, word.substr(0, dots)), ParseSum(*this, word.substr(dots + 2))};
    if (span.Length() <= 0) Fail(fmt::format("the range '{}' is empty", word));
    return span;
}

const std::vector<std::string>& Statement::Picture() const {
    if (Rows.empty()) Fail(fmt::format("'{}' needs picture rows", Verb));
    for (size_t row = 1; row < Rows.size(); ++row) {
        // Lengths are compared in bytes. The message counts rows from 1.
        if (Rows[row].size() != Rows[0].size()) Fail(fmt::format("row {} is not as long as the first", row + 1));
    }
    return Rows;
}

void Statement::Fail(std::string_view message) const { throw SourceError(fmt::format("{}: {}", Place, message)); }

void Statement::FailUnknown() const { Fail(fmt::format("'{}' means nothing here", Verb)); }

std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream stream(text);
    // Extraction skips runs of whitespace, so no word is ever empty.
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace bake
