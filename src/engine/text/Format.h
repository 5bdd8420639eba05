#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

/// A pattern whose braces don't pair up, or that asks for an argument or a number format that isn't there.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One argument of Format. It refers to a text and does not copy it.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : _value(text) {}
    FormatArgument(const std::string& text) : _value(std::string_view(text)) {}
    FormatArgument(const char* text) : _value(std::string_view(text)) {}
    FormatArgument(bool flag) : _value(std::string_view(flag ? "True" : "False")) {}
    FormatArgument(std::integral auto number) : _value(static_cast<int64_t>(number)) {}
    FormatArgument(float number) : _value(number) {}
    FormatArgument(double number) : _value(number) {}

    std::string ToString(std::string_view numberFormat = {}) const;

private:
    std::variant<std::string_view, int64_t, float, double> _value;
};

/// Fills `{0}`, `{1}` and so on; `{{` and `}}` are braces. A number may carry a format: `{0:00}` pads with zeros,
/// `{0:0.00}` and `{0:f2}` fix the decimals. The user's locale plays no part. Throws FormatError.
std::string FormatWith(std::string_view pattern, std::span<const FormatArgument> arguments);
std::string FormatWith(std::string_view pattern, std::span<const std::string> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatWith(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

/// A value as `{0}` shows it: the shortest digits that read back the same (5.0 is "5"), "True" or "False".
inline std::string ToText(const FormatArgument& value) { return value.ToString(); }
