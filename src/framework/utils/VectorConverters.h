/*
 * Turns a vector of two, three or four components into a JSON object with one number for each, the
 * branches on its length being settled at compile time. It works one way: CanRead is false, and
 * ReadJson throws if it is called all the same.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/json/JsonValue.h"

/// Writes a vector as an object. Nothing uses one unless it specialises JsonConverter with it.
template <class Vector>
struct VectorConverter {
    static constexpr bool CanRead = false;

    template <class Other>
    static constexpr bool CanConvert() {
        return std::same_as<Other, Vector>;
    }

    static void WriteJson(JsonWriter writer, const Vector& value) {
        writer.BeginObject();
        // The four-component form starts with w, so its order is w, x, y, z.
        if constexpr (Vector::length() == 4) writer.AddMember("w").Number(value.w);
        writer.AddMember("x").Number(value.x);
        writer.AddMember("y").Number(value.y);
        if constexpr (Vector::length() >= 3) writer.AddMember("z").Number(value.z);
    }

    static void ReadJson(JsonReader, Vector&) {
        throw std::logic_error("Unnecessary because CanRead is false. The type will skip the converter.");
    }
};

using Vector2Converter = VectorConverter<Vec2>;
using Vector3Converter = VectorConverter<Vec3>;
using Vector4Converter = VectorConverter<Vec4>;
