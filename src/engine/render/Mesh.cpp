/*
 * Stores geometry with the centre and half size of the box around it, computed once on
 * construction, and provides a shared quad.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Services.h"

namespace {

struct SharedQuad {
    const MeshPtr Value = std::make_shared<Mesh>(MeshData{
        .Positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
        .Normals = std::vector(4, -kAxisZ),
        .Uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}},
        .Submeshes = {{0, 1, 2, 2, 3, 0}},
    });
};

}  // namespace

Mesh::Mesh(MeshData data) : _data(std::move(data)) {
    // Without vertices there is no first one to start from, and the bounds stay zero.
    if (_data.Positions.empty()) return;
    Vec3 low = _data.Positions.front();
    Vec3 high = low;
    for (const Vec3& position : _data.Positions) {
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    _centre = (low + high) * 0.5f;
    _extents = (high - low) * 0.5f;
}

MeshPtr Mesh::Quad() { return Services::Get<SharedQuad>().Value; }
