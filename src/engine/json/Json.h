#pragma once

// Records to and from JSON. A record lists its members and their keys once, and needs no header for it:
//
//     struct Coupon {
//         int Value = 0;
//         static void Fields(auto& self, auto& field) { field("value", self.Value); }
//     };
//
// A derived record calls its base's Fields first. A record may have an AfterRead() that checks or mends it.
// Members may be numbers, texts, enumerations (by name when they have EnumNames), records, optionals, shared
// pointers, vectors, sets, maps, JsonObject, JsonValue and any type for which JsonConverter is specialised.
// Unknown keys are ignored. A missing key leaves the member as it is, and so does null in place of a text, a
// record or a collection that is not optional. Null in a list of records is left out.

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>
#include <vector>

#include "engine/json/JsonValue.h"
#include "engine/text/EnumNames.h"

/// Specialise with `static void WriteJson(JsonWriter, const T&)` and `static void ReadJson(JsonReader, T&)`.
template <class T>
struct JsonConverter;

template <class T>
void WriteJson(JsonWriter writer, const T& value) {
    JsonConverter<T>::WriteJson(writer, value);
}

template <class T>
void ReadJson(JsonReader reader, T& value) {
    JsonConverter<T>::ReadJson(reader, value);
}

template <class T>
JsonValue ToJsonValue(const T& value, bool omitDefaults = false) {
    JsonValue document;
    WriteJson(document.Writer(omitDefaults), value);
    return document;
}

template <class T>
std::string ToJson(const T& value) {
    return ToJsonValue(value).ToString();
}

/// Throws JsonError. To tell the document `null` from an empty one, ask for an optional or a shared pointer.
template <class T>
T FromJson(std::string_view text) {
    T value{};
    ReadJson(JsonValue::Parse(text).Reader(), value);
    return value;
}

/// An object made on the spot, with members in the order given: `JsonObject().Set("id", 3).Set("name", name)`.
struct JsonObject {
    std::vector<std::pair<std::string, JsonValue>> Members;

    template <class T>
    JsonObject& Set(std::string key, const T& value) {
        for (auto& [name, member] : Members) {
            if (name != key) continue;
            member = ToJsonValue(value);
            return *this;
        }
        Members.emplace_back(std::move(key), ToJsonValue(value));
        return *this;
    }

    const JsonValue* Find(std::string_view key) const {
        for (const auto& [name, member] : Members) {
            if (name == key) return &member;
        }
        return nullptr;
    }
};

namespace JsonDetail {

struct FieldReader {
    JsonReader Object;

    void operator()(std::string_view key, auto& member) const {
        if (const auto value = Object.Find(key)) ReadJson(*value, member);
    }
};

struct FieldWriter {
    JsonWriter Object;

    template <class T>
    void operator()(std::string_view key, const T& member) {
        if (!Object.OmitsDefaults() || !IsDefault(member)) WriteJson(Object.AddMember(key), member);
    }

    template <class T>
    static bool IsDefault(const T& member) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) return member == T{};
        if constexpr (
            requires { member.reset(); } || requires { member.has_value(); })
            return !member;
        return false;
    }
};

template <class T>
concept Record = requires(T& record, FieldReader& reader) {
    T::Fields(record, reader);
};

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

template <class T>
concept Collection = !Map<T> && !std::same_as<T, std::string> && requires(T & items, typename T::value_type item) {
    items.insert(items.end(), item);
};

}  // namespace JsonDetail

template <>
struct JsonConverter<bool> {
    static void WriteJson(JsonWriter writer, bool value) { writer.Bool(value); }
    static void ReadJson(JsonReader reader, bool& value) { value = reader.AsBool(); }
};

template <std::integral T>
struct JsonConverter<T> {
    static void WriteJson(JsonWriter writer, T value) { writer.Integer(static_cast<int64_t>(value)); }

    static void ReadJson(JsonReader reader, T& value) {
        const int64_t number = reader.AsInteger();
        if (!std::in_range<T>(number)) reader.FailExpecting("a smaller number");
        value = static_cast<T>(number);
    }
};

template <std::floating_point T>
struct JsonConverter<T> {
    static void WriteJson(JsonWriter writer, T value) { writer.Number(value); }

    static void ReadJson(JsonReader reader, T& value) {
        const double number = reader.AsNumber();
        if (std::abs(number) > std::numeric_limits<T>::max()) reader.FailExpecting("a smaller number");
        value = static_cast<T>(number);
    }
};

template <>
struct JsonConverter<std::string> {
    static void WriteJson(JsonWriter writer, const std::string& value) { writer.String(value); }

    static void ReadJson(JsonReader reader, std::string& value) {
        if (!reader.IsNull()) value = reader.AsString();
    }
};

/// Literals and views are only written.
template <std::convertible_to<std::string_view> T>
struct JsonConverter<T> {
    static void WriteJson(JsonWriter writer, std::string_view value) { writer.String(value); }
};

template <class T>
requires std::is_enum_v<T>
struct JsonConverter<T> {
    static void WriteJson(JsonWriter writer, T value) {
        if constexpr (NamedEnum<T>) {
            if (const std::string_view name = NameOf(value); !name.empty()) return writer.String(name);
        }
        writer.Integer(static_cast<int64_t>(value));
    }

    static void ReadJson(JsonReader reader, T& value) {
        if constexpr (NamedEnum<T>) {
            if (reader.IsString()) {
                const std::optional<T> named = EnumNamed<T>(reader.AsString());
                if (!named) reader.FailExpecting("a known name");
                value = *named;
                return;
            }
        }
        std::underlying_type_t<T> number{};
        ::ReadJson(reader, number);
        value = static_cast<T>(number);
    }
};

template <class T>
struct JsonConverter<std::optional<T>> {
    static void WriteJson(JsonWriter writer, const std::optional<T>& value) {
        value ? ::WriteJson(writer, *value) : writer.Null();
    }

    static void ReadJson(JsonReader reader, std::optional<T>& value) {
        reader.IsNull() ? value.reset() : ::ReadJson(reader, value.emplace(T{}));
    }
};

template <class T>
struct JsonConverter<std::shared_ptr<T>> {
    static void WriteJson(JsonWriter writer, const std::shared_ptr<T>& value) {
        value ? ::WriteJson(writer, *value) : writer.Null();
    }

    static void ReadJson(JsonReader reader, std::shared_ptr<T>& value) {
        value = reader.IsNull() ? nullptr : std::make_shared<T>();
        if (value) ::ReadJson(reader, *value);
    }
};

template <JsonDetail::Collection T>
struct JsonConverter<T> {
    static void WriteJson(JsonWriter writer, const T& items) {
        writer.BeginArray();
        for (const auto& item : items) ::WriteJson(writer.AddElement(), item);
    }

    static void ReadJson(JsonReader reader, T& items) {
        if (reader.IsNull()) return;
        items.clear();
        reader.ForEachElement([&](JsonReader element) {
            if (JsonDetail::Record<typename T::value_type> && element.IsNull()) return;
            typename T::value_type item{};
            ::ReadJson(element, item);
            items.insert(items.end(), std::move(item));
        });
    }
};

template <JsonDetail::Map T>
struct JsonConverter<T> {
    static void WriteJson(JsonWriter writer, const T& map) {
        writer.BeginObject();
        for (const auto& [key, value] : map) ::WriteJson(writer.AddMember(key), value);
    }

    static void ReadJson(JsonReader reader, T& map) {
        if (reader.IsNull()) return;
        map.clear();
        reader.ForEachMember([&](const std::string& key, JsonReader value) { ::ReadJson(value, map[key]); });
    }
};

/// A list of keyed pairs is an object that keeps its order.
template <class T>
struct JsonConverter<std::vector<std::pair<std::string, T>>> {
    using Pairs = std::vector<std::pair<std::string, T>>;

    static void WriteJson(JsonWriter writer, const Pairs& pairs) {
        writer.BeginObject();
        for (const auto& [key, value] : pairs) ::WriteJson(writer.AddMember(key), value);
    }

    static void ReadJson(JsonReader reader, Pairs& pairs) {
        if (reader.IsNull()) return;
        pairs.clear();
        reader.ForEachMember(
            [&](const std::string& key, JsonReader value) { ::ReadJson(value, pairs.emplace_back(key, T{}).second); });
    }
};

template <JsonDetail::Record T>
struct JsonConverter<T> {
    static void WriteJson(JsonWriter writer, const T& record) {
        writer.BeginObject();
        JsonDetail::FieldWriter field{writer};
        T::Fields(record, field);
    }

    static void ReadJson(JsonReader reader, T& record) {
        if (reader.IsNull()) return;
        if (!reader.IsObject()) reader.FailExpecting("an object");
        JsonDetail::FieldReader field{reader};
        T::Fields(record, field);
        if constexpr (requires { record.AfterRead(); }) record.AfterRead();
    }
};

template <>
struct JsonConverter<JsonValue> {
    static void WriteJson(JsonWriter writer, const JsonValue& value) { writer.Copy(value.Reader()); }
    static void ReadJson(JsonReader reader, JsonValue& value) { value.Writer().Copy(reader); }
};

template <>
struct JsonConverter<JsonObject> {
    static void WriteJson(JsonWriter writer, const JsonObject& object) { ::WriteJson(writer, object.Members); }
    static void ReadJson(JsonReader reader, JsonObject& object) { ::ReadJson(reader, object.Members); }
};
