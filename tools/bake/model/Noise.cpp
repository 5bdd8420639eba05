/*
 * Mixes integer lattice cells into repeatable pseudo-random numbers and blends the eight cells
 * around a point into smooth noise. No state is kept, so equal inputs give equal results.
 */
#include "bake/model/Noise.h"

#include <initializer_list>

#include <glm/glm.hpp>

namespace bake {

float Hash(glm::ivec3 cell, uint32_t seed) {
    uint32_t state = seed;
    for (const int coordinate : {cell.x, cell.y, cell.z}) {
        state = (state ^ static_cast<uint32_t>(coordinate)) * 0x9E3779B1u;
        state = (state ^ state >> 15) * 0x85EBCA6Bu;
        state ^= state >> 13;
    }
    // The top 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(state >> 8) / (1 << 24);
}

float Noise(glm::vec3 at, uint32_t seed) {
    const glm::ivec3 cell = glm::floor(at);
    const glm::vec3 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(at));
    const auto alongX = [&](int y, int z) {
        return glm::mix(Hash(cell + glm::ivec3(0, y, z), seed), Hash(cell + glm::ivec3(1, y, z), seed), blend.x);
    };
    const auto alongY = [&](int z) { return glm::mix(alongX(0, z), alongX(1, z), blend.y); };
    return glm::mix(alongY(0), alongY(1), blend.z);
}

}  // namespace bake
