#pragma once

#include <optional>
#include <vector>

#include "bake/image/Image.h"
#include "bake/model/Sculpture.h"

namespace bake {

/// A flat triangle or rectangle with its own texels, measured in voxels in the model's space.
struct Patch {
    struct Corner {
        glm::vec3 Position;
        /// From 0 to 1 across the patch's texels.
        glm::vec2 Uv;
    };

    /// Clockwise as seen from outside.
    std::vector<Corner> Corners;
    /// None for a plate, which shows a whole texture of the game's choosing.
    std::optional<Image> Texels;

    glm::vec3 Normal() const;
};

/// Covers the part's surface with few large patches. Colour never splits one: it goes into the texels.
std::vector<Patch> MeshPart(const Part& part, const Sculpture& sculpture);

}  // namespace bake
