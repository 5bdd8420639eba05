#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/text/Format.h"

class SecureValueException : public std::exception {};

/// A counted or priced value behind a lock. Copies share it; assigning a plain value makes a new wrapper, and
/// leaves the other holders with the old one. T is int, int64_t, float, double or std::string.
template <class T>
class SecureValue {
public:
    /// Holds 0, or a null text.
    SecureValue() : _cell(std::make_shared<Cell>()) {
        if constexpr (std::is_arithmetic_v<T>) _cell->Value = 0;
    }
    SecureValue(T initialValue) : SecureValue() { _cell->Value = std::move(initialValue); }
    SecureValue(const char* initialValue) requires std::same_as<T, std::string> : SecureValue(T(initialValue)) {}

    /// No wrapper at all. It reads and compares as a new one does, but is written as null.
    static SecureValue Null() { return SecureValue(Missing{}); }
    bool IsNull() const { return !_cell; }

    /// Nothing for a null wrapper or a null text.
    std::optional<T> Held() const {
        if (!_cell) return std::nullopt;
        const std::scoped_lock lock(_cell->Mutex);
        return _cell->Value;
    }

    T Value() const { return Held().value_or(T{}); }
    operator T() const { return Value(); }

    void SetValue(T value) {
        if (!_cell) _cell = std::make_shared<Cell>();
        const std::scoped_lock lock(_cell->Mutex);
        _cell->Value = std::move(value);
    }

    std::string ToString() const { return ToText(Value()); }

    friend bool operator==(const SecureValue& a, const SecureValue& b) { return a.ComparedText() == b.ComparedText(); }

    template <std::convertible_to<T> Plain>
    friend bool operator==(const SecureValue& wrapper, const Plain& plain) {
        return wrapper.ComparedText() == ToText(static_cast<T>(plain));
    }

private:
    struct Missing {};
    struct Cell {
        std::mutex Mutex;
        std::optional<T> Value;
    };

    explicit SecureValue(Missing) {}

    std::string ComparedText() const { return std::is_arithmetic_v<T> || Held() ? ToString() : "null"; }

    std::shared_ptr<Cell> _cell;
};

class JsonReader;
class JsonWriter;
template <class T>
struct JsonConverter;

/// Stores a wrapper as its plain value. A value that can't be read is logged and leaves a null wrapper.
template <class T>
struct SecureValueConverter {
    template <class Other>
    static constexpr bool CanConvert() {
        return std::same_as<Other, SecureValue<T>>;
    }

    static void WriteJson(JsonWriter writer, const SecureValue<T>& value);
    static void ReadJson(JsonReader reader, SecureValue<T>& value);
};

template <class T>
struct JsonConverter<SecureValue<T>> : SecureValueConverter<T> {};
