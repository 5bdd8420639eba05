#pragma once

#include <array>
#include <string_view>

#include <glm/glm.hpp>

namespace bake {

/// One of a voxel's six sides, with the directions that someone who looks at it from outside calls right and down.
struct Face {
    std::string_view Name;
    glm::ivec3 Normal;
    glm::ivec3 Right;
    glm::ivec3 Down;

    bool IsTop() const { return Normal.y > 0; }
};

// In the game's left-handed space. Models face +Z, so "right" is a character's own right.
inline constexpr std::array<Face, 6> kFaces = {{
    {"front", {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}},
    {"back", {0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
    {"right", {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    {"left", {-1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
    {"top", {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
    {"bottom", {0, -1, 0}, {-1, 0, 0}, {0, 0, -1}},
}};

inline constexpr glm::ivec3 kUp(0, 1, 0);

inline int Dot(glm::ivec3 a, glm::ivec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

/// The voxels from Min up to, but not including, Max.
struct Box {
    glm::ivec3 Min{};
    glm::ivec3 Max{};

    glm::ivec3 Size() const { return Max - Min; }
    bool Contains(glm::ivec3 at) const {
        return at.x >= Min.x && at.y >= Min.y && at.z >= Min.z && at.x < Max.x && at.y < Max.y && at.z < Max.z;
    }

    /// Columns, rows and layers, as seen from that side.
    glm::ivec3 SizeFrom(const Face& face) const {
        return glm::abs(glm::ivec3(Dot(Size(), face.Right), Dot(Size(), face.Down), Dot(Size(), face.Normal)));
    }

    /// The voxel at a column, a row and a layer, counted from the nearest top left one as seen from that side.
    glm::ivec3 VoxelFrom(const Face& face, glm::ivec3 cell) const {
        const glm::ivec3 inward = face.Right + face.Down - face.Normal;
        const glm::ivec3 first = glm::mix(Min, Max - 1, glm::lessThan(inward, glm::ivec3(0)));
        return first + face.Right * cell.x + face.Down * cell.y - face.Normal * cell.z;
    }

    template <typename Visit>
    void ForEach(Visit visit) const {
        for (int z = Min.z; z < Max.z; ++z) {
            for (int y = Min.y; y < Max.y; ++y) {
                for (int x = Min.x; x < Max.x; ++x) visit(glm::ivec3(x, y, z));
            }
        }
    }
};

}  // namespace bake
