/*
 * Converts wrappers to and from JSON. Reading accepts a plain value or an object with one member,
 * and any `JsonError` on the way ends in a log line and a null wrapper.
 */
#include "framework/SecureValue.h"

#include "engine/json/Json.h"
#include "framework/Debug.h"

namespace {

[[noreturn]] void FailAt(int depth, const char* problem) {
    throw JsonError("Error reading Token type at depth " + ToText(depth) + problem);
}

/// The value of a wrapper that was written as an object with one member.
JsonReader OnlyMember(JsonReader object) {
    if (object.Size() == 0) FailAt(object.Depth(), " should have found a property name");
    if (object.Size() > 1) FailAt(object.Depth() + 1, " should have found an object end");
    // A placeholder to start from; the single member replaces it in the walk below.
    JsonReader only = object;
    object.ForEachMember([&](const std::string&, JsonReader member) { only = member; });
    return only;
}

template <class T>
T TakeValue(JsonReader reader) {
    if (reader.IsNull()) reader.FailExpecting("a value");
    // A double must be written with a fraction: 5 is refused and 5.5 passes. The other types skip
    // this test.
    if (std::same_as<T, double> && reader.IsInteger()) reader.FailExpecting("a number with a fraction");
    T value{};
    ReadJson(reader, value);
    return value;
}

}  // namespace

template <class T>
void SecureValueConverter<T>::WriteJson(JsonWriter writer, const SecureValue<T>& value) {
    ::WriteJson(writer, value.Held());
}

template <class T>
void SecureValueConverter<T>::ReadJson(JsonReader reader, SecureValue<T>& value) {
    try {
        // A JSON null gives a fresh wrapper holding 0 or a null text, unlike a failure, which
        // gives `Null()`. For an int, both 5 and {"x": 5} give 5.
        value = reader.IsNull() ? SecureValue<T>()
                                : SecureValue<T>(TakeValue<T>(reader.IsObject() ? OnlyMember(reader) : reader));
    } catch (const JsonError& error) {
        Debug::Log(error.what());
        Debug::Log(ToText(reader.Depth()));
        value = SecureValue<T>::Null();
    }
}

// The templates are defined in this file, so a further type needs its own line here to link.
template struct SecureValueConverter<int>;
template struct SecureValueConverter<int64_t>;
template struct SecureValueConverter<float>;
template struct SecureValueConverter<double>;
template struct SecureValueConverter<std::string>;
