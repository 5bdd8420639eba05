#include "engine/render/Mesh.h"

#include "engine/core/Services.h"

namespace {

void AddSquare(MeshData& mesh, Vec3 centre, Vec3 normal, Vec3 up) {
    const Vec3 right = glm::cross(normal, up);
    const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
    for (const Vec2 uv : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}) {
        mesh.Positions.push_back(centre + right * (uv.x - 0.5f) + up * (0.5f - uv.y));
        mesh.Normals.push_back(normal);
        mesh.Uvs.push_back(uv);
    }
    mesh.Submeshes.resize(1);
    for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) mesh.Submeshes[0].push_back(first + corner);
}

struct Primitives {
    Primitives() {
        MeshData cube;
        for (const float side : {-1.f, 1.f}) {
            AddSquare(cube, {side / 2, 0, 0}, {side, 0, 0}, {0, 1, 0});
            AddSquare(cube, {0, side / 2, 0}, {0, side, 0}, {0, 0, 1});
            AddSquare(cube, {0, 0, side / 2}, {0, 0, side}, {0, 1, 0});
        }
        Cube = std::make_shared<Mesh>(std::move(cube));

        MeshData quad;
        AddSquare(quad, {0, 0, 0}, {0, 0, -1}, {0, 1, 0});
        Quad = std::make_shared<Mesh>(std::move(quad));
    }

    MeshPtr Cube, Quad;
};

}  // namespace

Mesh::Mesh(MeshData data) : _data(std::move(data)) {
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

MeshPtr Mesh::Cube() { return Services::Get<Primitives>().Cube; }

MeshPtr Mesh::Quad() { return Services::Get<Primitives>().Quad; }
