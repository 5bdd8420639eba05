#pragma once

#include <array>
#include <map>
#include <vector>

#include "bake/model/Material.h"

namespace bake {

/// Voxels, each of a material, in a block of memory that grows to hold them. Everything outside is air.
class VoxelGrid {
public:
    const Box& Bounds() const { return _bounds; }
    const Material* At(glm::ivec3 at) const { return _bounds.Contains(at) ? _voxels[Index(at)] : nullptr; }
    void Set(glm::ivec3 at, const Material* material);

    /// A decal covers one side of a voxel.
    const Material* DecalAt(glm::ivec3 at, glm::ivec3 normal) const;
    void SetDecal(glm::ivec3 at, glm::ivec3 normal, const Material* material);

private:
    size_t Index(glm::ivec3 at) const;
    void GrowToHold(glm::ivec3 at);

    Box _bounds;
    std::vector<const Material*> _voxels;
    std::map<std::array<int, 3>, const Material*> _decals;
};

}  // namespace bake
