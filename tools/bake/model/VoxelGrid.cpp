/*
 * Stores material pointers in one dense array covering a box, with decals in a separate map. Set
 * enlarges the box when a solid voxel falls outside it, leaving spare room, so Bounds may be wider
 * than the voxels in use.
 */
#include "bake/model/VoxelGrid.h"

namespace bake {
namespace {

// Room left beyond a new voxel, so that filling a box does not grow the grid at every step.
constexpr int kMargin = 12;

std::array<int, 3> DecalKey(glm::ivec3 at, glm::ivec3 normal) {
    // Normals have components from -1 to 1, so tripling the position keeps keys apart: voxel 1
    // facing +1 gives 4, voxel 2 facing -1 gives 5.
    const glm::ivec3 key = at * 3 + normal;
    return {key.x, key.y, key.z};
}

}  // namespace

void VoxelGrid::Set(glm::ivec3 at, const Material* material) {
    if (!_bounds.Contains(at)) {
        // Outside is air already, so clearing there needs no memory.
        if (!material) return;
        GrowToHold(at);
    }
    _voxels[Index(at)] = material;
}

const Material* VoxelGrid::DecalAt(glm::ivec3 at, glm::ivec3 normal) const {
    const auto found = _decals.find(DecalKey(at, normal));
    return found == _decals.end() ? nullptr : found->second;
}

void VoxelGrid::SetDecal(glm::ivec3 at, glm::ivec3 normal, const Material* material) {
    _decals[DecalKey(at, normal)] = material;
}

size_t VoxelGrid::Index(glm::ivec3 at) const {
    const size_t width = _bounds.Max.x - _bounds.Min.x;
    const size_t height = _bounds.Max.y - _bounds.Min.y;
    return ((at.z - _bounds.Min.z) * height + (at.y - _bounds.Min.y)) * width + (at.x - _bounds.Min.x);
}

void VoxelGrid::GrowToHold(glm::ivec3 at) {
    VoxelGrid grown;
    Box& bounds = grown._bounds = _voxels.empty() ? Box{at, at} : _bounds;
    for (int axis = 0; axis < 3; ++axis) {
        if (at[axis] < bounds.Min[axis]) bounds.Min[axis] = at[axis] - kMargin;
        if (at[axis] >= bounds.Max[axis]) bounds.Max[axis] = at[axis] + kMargin;
    }
    const glm::ivec3 size = bounds.Size();
    grown._voxels.resize(static_cast<size_t>(size.x) * size.y * size.z);

    // One cell per row suffices, because voxels along x are adjacent in memory.
    const Box rowStarts{_bounds.Min, {_bounds.Min.x + 1, _bounds.Max.y, _bounds.Max.z}};
    rowStarts.ForEach([&](glm::ivec3 start) {
        std::copy_n(&_voxels[Index(start)], _bounds.Size().x, &grown._voxels[grown.Index(start)]);
    });
    // Replaced after the copy, since Index reads the old bounds until then.
    _bounds = bounds;
    _voxels = std::move(grown._voxels);
}

}  // namespace bake
