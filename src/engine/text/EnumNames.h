#pragma once

#include <array>
#include <optional>
#include <string_view>

/// An enumeration counted from 0 that has, beside it, a function listing its names in order:
/// `constexpr auto EnumNames(Side) { return std::array{"Left", "Right"}; }`
template <class T>
concept NamedEnum = requires(T value) {
    EnumNames(value);
};

/// Empty for a value without a name.
template <NamedEnum T>
constexpr std::string_view NameOf(T value) {
    constexpr auto names = EnumNames(T{});
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? names[index] : "";
}

template <NamedEnum T>
constexpr std::optional<T> EnumNamed(std::string_view name) {
    constexpr auto names = EnumNames(T{});
    for (size_t index = 0; index < names.size(); ++index) {
        if (name == names[index]) return static_cast<T>(index);
    }
    return std::nullopt;
}
