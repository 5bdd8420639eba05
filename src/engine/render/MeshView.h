#pragma once

#include <glm/mat3x3.hpp>

#include "engine/core/Math.h"

using Mat3 = glm::mat3;

/// What is the same for all the meshes of one picture. Positions count from `Origin`, so that floats stay exact
/// however far the camera has travelled.
struct MeshView {
    Vec3 Origin{};
    Mat4 ToClip{1};
    /// The viewer's right, up and forward.
    Mat3 Axes{1};

    Vec3 Ambient{1};
    Vec3 LightColor{0};
    Vec3 TowardLight{0, 1, 0};

    Vec3 MistColor{};
    /// Three shares of mist, of which the largest counts. Each weighs the height above `Origin`, the clip Y, and 1.
    Mat3 MistRamps{0};
};
