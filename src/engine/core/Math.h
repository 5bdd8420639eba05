#pragma once

#include <cstdint>

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>

// Space is left-handed with Y up: a quarter turn about Y takes +Z to +X, and a positive turn about X looks down.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue and alpha, each from 0 to 1.
using Color = glm::vec4;

inline const Vec3 kAxisX{1, 0, 0};
inline const Vec3 kAxisY{0, 1, 0};
inline const Vec3 kAxisZ{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};
inline const Color kWhite{1, 1, 1, 1};
inline const Color kBlack{0, 0, 0, 1};

/// The colour written as 0xRRGGBB.
inline Color Rgb(uint32_t hex, float alpha = 1) {
    return {Vec3(hex >> 16 & 0xff, hex >> 8 & 0xff, hex & 0xff) / 255.f, alpha};
}

/// The rotation by angles in degrees, applied about Z, then X, then Y.
Quat Euler(Vec3 degrees);
inline Quat Yaw(float degrees) { return Euler({0, degrees, 0}); }

inline float Clamp01(float value) { return glm::clamp(value, 0.f, 1.f); }

/// Blends two values; `t` may lie outside 0 to 1, as it does under an overshooting ease.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
inline Quat Lerp(const Quat& from, const Quat& to, float t) { return glm::slerp(from, to, t); }

/// The direction of `vector`, or zero when it is too short to have one.
Vec3 NormalizeOrZero(Vec3 vector);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return matrix * Vec4(vector, 0); }
