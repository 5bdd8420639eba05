#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "bake/image/Image.h"

namespace bake {

/// A node of a finished model, in world units and the game's left-handed space. Front faces wind clockwise.
struct ModelNode {
    std::string Name;
    std::optional<size_t> Parent;
    glm::vec3 Offset{};
    std::vector<glm::vec3> Positions;
    std::vector<glm::vec3> Normals;
    std::vector<glm::vec2> Uvs;
    std::vector<uint16_t> Indices;
};

/// Nodes, parents first, that share one texture.
struct Model {
    std::vector<ModelNode> Nodes;
    Image Texture;
};

}  // namespace bake
