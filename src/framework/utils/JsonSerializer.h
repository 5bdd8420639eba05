#pragma once

#include "engine/json/Json.h"

/// The SDK's way of writing JSON. Enumerations go by name, dates in ISO 8601 and secure values plain, as they do
/// everywhere: a converter belongs to its type and needs no registering.
struct JsonSerializer {
    bool OmitDefaults = false;

    template <class T>
    std::string Serialize(const T& value) const {
        return ToJsonValue(value, OmitDefaults).ToString();
    }

    /// Throws JsonError.
    template <class T>
    T Deserialize(std::string_view json) const {
        return FromJson<T>(json);
    }
};
