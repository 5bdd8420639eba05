#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace bake {

/// A number in [0, 1) that depends on nothing but the cell and the seed.
float Hash(glm::ivec3 cell, uint32_t seed);

/// Hashes blended between whole positions: blobs about one unit across.
float Noise(glm::vec3 at, uint32_t seed);

}  // namespace bake
