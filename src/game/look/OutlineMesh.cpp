/*
 * Gives each mesh in a tree a child node with an outline shell. The tree is walked children first;
 * for each mesh the vertices are welded by position, pushed out along their joint normal, and
 * joined by the first submesh's triangles, turned around. Init can do this ahead of OnStart, and
 * the check for an existing shell keeps the second pass from adding another.
 */
#include "game/look/OutlineMesh.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>

#include "engine/render/MeshRenderer.h"

namespace {

struct Welding {
    std::vector<OutlineMesh::VertIndex> Vertices;
    /// For each source vertex.
    std::vector<std::uint32_t> NewIndices;
};

// A hard edge has several vertices in one place, each with its own normal. Pushed out separately
// they would tear the shell open there, so they become one.
Welding Weld(const MeshData& source) {
    Welding welding;
    std::map<std::tuple<float, float, float>, std::uint32_t> byPosition;
    for (size_t i = 0; i < source.Positions.size(); ++i) {
        const Vec3 position = source.Positions[i];
        const auto [entry, isNew] =
            byPosition.try_emplace({position.x, position.y, position.z}, welding.Vertices.size());
        if (isNew) welding.Vertices.push_back({entry->second, position});
        welding.NewIndices.push_back(entry->second);

        auto& normals = welding.Vertices[entry->second].normals;
        // Equal normals count once, so a face that is split into more triangles does not pull the
        // corner its way.
        if (i < source.Normals.size() && std::ranges::count(normals, source.Normals[i]) == 0)
            normals.push_back(source.Normals[i]);
    }
    return welding;
}

}  // namespace

Vec3 OutlineMesh::VertIndex::ComputeNormal() const {
    // For a cube's corner, the three face normals give about 0.58 on each axis. Without normals,
    // or when they cancel out, the result is zero and the vertex stays put.
    return NormalizeOrZero(std::reduce(normals.begin(), normals.end(), Vec3(0)));
}

void OutlineMesh::OnStart() {
    CreateOutline(&Owner(), false);
    _initialized = true;
}

void OutlineMesh::Init(bool jsExport) {
    if (_initialized) return;
    CreateOutline(&Owner(), jsExport);
    _initialized = true;
}

void OutlineMesh::CreateOutline(Node* go, bool jsExport) {
    if (!go || go->Name.starts_with("Outline")) return;
    const std::string shellName = "Outline_" + go->Name;
    const std::vector<Node*> children = go->Children();
    if (std::ranges::count(children, shellName, &Node::Name) > 0) return;

    for (Node* child : children) CreateOutline(child, jsExport);
    const auto* renderer = go->Get<MeshRenderer>();
    if (!renderer || !renderer->Mesh) return;
    go->AddChild(shellName).Add<MeshRenderer>(GenerateOutlineMesh(*renderer->Mesh, go->WorldScale(), jsExport),
                                              Material);
}

MeshPtr OutlineMesh::GenerateOutlineMesh(const Mesh& ms, Vec3 scale, bool jsExport) const {
    const Welding welding = Weld(ms.Data());
    // An axis that is scaled flat has no thickness to make up for.
    const Vec3 size = glm::mix(glm::abs(scale), Vec3(1), glm::equal(scale, Vec3(0)));
    MeshData shell;
    // The shell hangs below the node and takes on its scale, so the push is divided by it: at
    // scale 2, a thickness of 0.1 is 0.05 here.
    for (const VertIndex& vertex : welding.Vertices)
        shell.Positions.push_back(vertex.pos + vertex.ComputeNormal() * Thickness / size);

    auto& triangles = shell.Submeshes.emplace_back();
    if (!ms.Data().Submeshes.empty()) {
        for (const std::uint32_t index : ms.Data().Submeshes.front()) triangles.push_back(welding.NewIndices[index]);
    }
    // The sign of the product tells whether the node is mirrored: one negative axis mirrors it,
    // two cancel out.
    const bool keepsWinding = jsExport && scale.x * scale.y * scale.z < 0;
    for (size_t i = 0; !keepsWinding && i + 2 < triangles.size(); i += 3) std::swap(triangles[i], triangles[i + 2]);
    return std::make_shared<Mesh>(std::move(shell));
}
