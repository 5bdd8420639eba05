#pragma once

#include "bake/model/Model.h"
#include "bake/source/Statement.h"

namespace bake {

/// World units to a voxel: sixteen make the edge of a block.
inline constexpr float kVoxelSize = 0.2125f;

Model BakeModel(const Statements& source);

}  // namespace bake
