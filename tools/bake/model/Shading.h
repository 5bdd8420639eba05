#pragma once

#include "bake/image/Color.h"
#include "bake/model/Face.h"

namespace bake {

class VoxelGrid;

/// How strongly each kind of light is painted into a model's texture.
struct Shading {
    /// Shade in corners and under ledges.
    float Occlusion = 1;
    /// Light on outer edges.
    float Edges = 1;
    /// Shadows cast by the sun, for models that never turn.
    float Sun = 0;
};

/// Above 0 the colour gets lighter and warmer, below 0 darker and cooler. A glowing colour stays as it is.
Color Shade(Color color, float amount);

/// The finished colour of one side of a solid voxel.
Color PaintTexel(const VoxelGrid& grid, glm::ivec3 voxel, const Face& face, const Shading& shading);

}  // namespace bake
