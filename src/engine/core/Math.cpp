/*
 * Composes rotations, whose rightmost factor acts first, and normalizes vectors without dividing
 * by a length near zero.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kAxisY) * glm::angleAxis(radians.x, kAxisX) * glm::angleAxis(radians.z, kAxisZ);
}

Vec3 NormalizeOrZero(Vec3 vector) {
    constexpr float kShortest = 0.00001f;
    const float length = glm::length(vector);
    return length < kShortest ? Vec3(0) : vector / length;
}
