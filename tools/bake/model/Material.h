#pragma once

#include <deque>
#include <functional>

#include "bake/image/Color.h"
#include "bake/model/Face.h"
#include "bake/source/Names.h"

namespace bake {

/// One side of one voxel.
struct Texel {
    glm::ivec3 Voxel;
    const Face& Side;
    /// How many voxels lie on top of this one.
    int Depth = 0;
};

/// A colour or a pattern.
using Material = std::function<Color(const Texel&)>;

/// The materials of a model by name. "air", which carves, is the null material.
class MaterialLibrary {
public:
    MaterialLibrary();

    /// Runs the statement if it is one that defines materials.
    bool Define(const Statement& statement);

    const Names<const Material*>& ByName() const { return _names; }
    /// The material that an argument names, which must not be air.
    const Material& Solid(const Statement& statement, size_t argument) const;

private:
    void Add(const std::string& name, Material material);

    std::deque<Material> _materials;
    Names<const Material*> _names{"material"};
    uint32_t _seed = 0;
};

}  // namespace bake
