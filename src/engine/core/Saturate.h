#pragma once

#include <algorithm>
#include <concepts>
#include <limits>
#include <type_traits>

/// A sum that stops at the ends of its type, for counters that come out of a file and so may hold anything.
template <std::signed_integral T>
constexpr T SaturatingAdd(T value, std::type_identity_t<T> amount) {
    T sum;
    if (!__builtin_add_overflow(value, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr void CountUp(T& counter) {
    counter = SaturatingAdd(counter, 1);
}

/// A value in a narrower type, held at that type's ends instead of cut.
template <std::signed_integral To, std::signed_integral From>
constexpr To Saturated(From value) {
    static_assert(sizeof(To) <= sizeof(From), "only for narrowing");
    return static_cast<To>(std::clamp<From>(value, std::numeric_limits<To>::min(), std::numeric_limits<To>::max()));
}
