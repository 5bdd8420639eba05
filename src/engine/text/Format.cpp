/*
 * Fills the numbered placeholders of a pattern. FormatWith copies plain text and hands what stands
 * between two braces to FillPlaceholder, which picks the argument and lets it write itself. For a
 * number with a format, ParseShape turns the format into counts of digits, which Shaped applies;
 * texts ignore it. What doesn't parse throws, so no half-filled text is returned.
 */
#include "engine/text/Format.h"

#include <charconv>
#include <cmath>
#include <vector>

#include <fmt/core.h>

namespace {

/// The fewest digits before the point, and the exact number after it.
struct NumberShape {
    size_t WholeDigits = 1;
    size_t Decimals = 0;
};

size_t ParseCount(std::string_view digits) {
    // An 8-bit target makes from_chars refuse anything above 255, which bounds indexes and the
    // count after an "f". Empty text fails as well, and the check of the end refuses "1x".
    uint8_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        throw FormatError(fmt::format("\"{}\" in a format text should be a small number", digits));
    }
    return count;
}

NumberShape ParseShape(std::string_view format) {
    if (format[0] == 'f' || format[0] == 'F') return {1, ParseCount(format.substr(1))};
    if (format.find_first_not_of("0.") != std::string_view::npos) {
        throw FormatError(fmt::format("Unknown number format \"{}\"", format));
    }
    const size_t point = format.find('.');
    if (point == std::string_view::npos) return {format.size(), 0};
    // "0.00" has its point at 1 and a size of 4, which gives 1 whole digit and 2 decimals.
    return {point, format.size() - point - 1};
}

std::string Shaped(double number, NumberShape shape) {
    // Halves round away from zero, as on a price tag.
    const double scale = std::pow(10.0, static_cast<double>(shape.Decimals));
    // 0.125 with 2 decimals becomes 12.5, then 13, then 0.13.
    const double rounded = std::round(number * scale) / scale;
    const size_t width = shape.WholeDigits + (shape.Decimals > 0 ? 1 + shape.Decimals : 0);
    // The sign is written apart, so the width counts digits and point alone. With no decimals,
    // -0.4 rounds to minus zero, which is not below 0 and so shows as "0".
    return fmt::format("{}{:0{}.{}f}", rounded < 0 ? "-" : "", std::abs(rounded), width, shape.Decimals);
}

std::string Shaped(int64_t number, NumberShape shape) {
    // The sign takes up one place of the width: -5 in the shape "00" gets width 3 and reads "-05".
    const std::string whole = fmt::format("{:0{}}", number, shape.WholeDigits + (number < 0 ? 1 : 0));
    return shape.Decimals > 0 ? whole + "." + std::string(shape.Decimals, '0') : whole;
}

std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const size_t colon = placeholder.find(':');
    const size_t index = ParseCount(placeholder.substr(0, colon));
    if (index >= arguments.size()) throw FormatError(fmt::format("A format text has no argument for {{{}}}", index));
    return arguments[index].ToString(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatArgument::ToString(std::string_view numberFormat) const {
    return std::visit(
        [&]<class T>(T value) {
            if constexpr (std::is_arithmetic_v<T>) {
                if (!numberFormat.empty()) return Shaped(value, ParseShape(numberFormat));
            }
            return fmt::format("{}", value);
        },
        _value);
}

std::string FormatWith(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char character = pattern[at];
        if (character != '{' && character != '}') {
            text += character;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == character) {
            text += pattern[at++];
        } else {
            const size_t close = pattern.find('}', at);
            // A '}' found at `at` itself is one that no '{' opened.
            if (close == at || close == std::string_view::npos) throw FormatError("Unpaired brace in a format text");
            text += FillPlaceholder(pattern.substr(at + 1, close - at - 1), arguments);
            // The loop's own step then passes the closing brace.
            at = close;
        }
    }
    return text;
}

std::string FormatWith(std::string_view pattern, std::span<const std::string> arguments) {
    return FormatWith(pattern, std::vector<FormatArgument>(arguments.begin(), arguments.end()));
}
