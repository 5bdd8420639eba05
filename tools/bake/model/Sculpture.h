#pragma once

#include <deque>
#include <string>
#include <vector>

#include "bake/model/Shading.h"
#include "bake/model/VoxelGrid.h"

namespace bake {

/// A four-sided point that stands on the floor of its box and reaches the middle of its ceiling.
struct Spike {
    Box Bounds;
    const Material* Paint;
};

/// Voxels that share one lattice, which may be tilted or shifted against the model's.
struct Piece {
    glm::mat4 Transform{1};
    VoxelGrid Voxels;
    std::vector<Spike> Spikes;
    /// Boxes whose ceiling is a quad that the game gives a texture of its own.
    std::vector<Box> Plates;
};

/// A named node of the model.
struct Part {
    std::string Name;
    const Part* Parent = nullptr;
    glm::vec3 Pivot{};
    std::deque<Piece> Pieces;
};

/// From where a model is ever looked at; faces that never show are left out.
enum class Seen { Everywhere, FromAbove, FromFront };

/// A model as its source describes it, measured in voxels.
struct Sculpture {
    MaterialLibrary Materials;
    std::deque<Part> Parts;
    Shading Light;
    Seen View = Seen::Everywhere;
    /// Rectangles overlap by a hair, or pinholes would open where the corner of one meets the edge of another.
    float Overlap = 0.003f;
};

}  // namespace bake
