#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/GpuName.h"

/// Vertices, and a list of triangles for each material. A triangle's front is the side where it runs clockwise.
struct MeshData {
    std::vector<Vec3> Positions;
    /// Normals and texture coordinates are optional. V runs down from the picture's top.
    std::vector<Vec3> Normals;
    std::vector<Vec2> Uvs;
    std::vector<std::vector<std::uint32_t>> Submeshes;
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Finished geometry, shared by all that show it. It reaches the graphics device when it is first drawn.
class Mesh {
public:
    explicit Mesh(MeshData data);

    /// A square of edge 1 around the origin, whose front faces -Z.
    static MeshPtr Quad();

    const MeshData& Data() const { return _data; }
    Vec3 BoundsCentre() const { return _centre; }
    Vec3 BoundsExtents() const { return _extents; }

private:
    friend class MeshPass;

    struct OnDevice {
        GpuName Layout, Vertices, Indices;
    };

    MeshData _data;
    Vec3 _centre{};
    Vec3 _extents{};
    mutable OnDevice _gpu;
};
