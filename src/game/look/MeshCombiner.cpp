/*
 * Redraws a tree of nodes with one combined child of the root for each material. The tree is
 * walked depth first to list each submesh with its matrix into the root's space; then the old
 * renderers below the root are stripped, and each list is merged into a new mesh. The order
 * matters: the lists keep hold of their meshes, so the nodes may go before the merge, and the new
 * children must come after the stripping or it would remove them too.
 */
#include "game/look/MeshCombiner.h"

#include <algorithm>
#include <map>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace MeshCombiner {
namespace {

bool IsExempt(const MeshRenderer* renderer) {
    return renderer && !renderer->Materials.empty() && renderer->Materials.front() &&
           renderer->Materials.front()->Name.ends_with("NoBatch");
}

// Materials are matched by pointer, so two with the same name get lists of their own. The
// reference holds only until another material is added to `instances`.
std::vector<CombineInstance>& ListOf(const MaterialPtr& material, Instances& instances) {
    const auto found = std::ranges::find(instances, material, &Instances::value_type::first);
    return found != instances.end() ? found->second
                                    : instances.emplace_back(material, std::vector<CombineInstance>()).second;
}

void Append(MeshData& merged, const CombineInstance& instance) {
    const MeshData& source = instance.Mesh->Data();
    const glm::mat3 axes(instance.ToRoot);
    // The inverse transpose keeps normals at right angles to surfaces under uneven scale:
    // stretching x by 2 halves a normal's x before it is normalized.
    const glm::mat3 normalAxes = glm::transpose(glm::inverse(axes));
    auto& triangles = merged.Submeshes.front();
    const size_t firstCorner = triangles.size();

    // Only the vertices of this submesh come along.
    std::map<std::uint32_t, std::uint32_t> newIndices;
    for (const std::uint32_t index : source.Submeshes[instance.Submesh]) {
        // The new index is the merged vertex count before the push. With 100 vertices already
        // there, corners 7, 9, 7 become 100, 101, 100.
        const auto [entry, isNew] = newIndices.try_emplace(index, merged.Positions.size());
        triangles.push_back(entry->second);
        if (!isNew) continue;
        merged.Positions.push_back(TransformPoint(instance.ToRoot, source.Positions[index]));
        // Missing normals and texture coordinates are filled with zeros, so that all three arrays
        // keep one entry for each vertex.
        merged.Normals.push_back(index < source.Normals.size() ? NormalizeOrZero(normalAxes * source.Normals[index])
                                                               : Vec3(0));
        merged.Uvs.push_back(index < source.Uvs.size() ? source.Uvs[index] : Vec2(0));
    }
    // A mirroring matrix turns triangles inside out. Reversing this instance's corners turns them
    // back: a b c d e f becomes f e d c b a, with the triangles themselves still whole.
    if (glm::determinant(axes) < 0)
        std::reverse(triangles.begin() + static_cast<ptrdiff_t>(firstCorner), triangles.end());
}

MeshPtr Merge(const std::vector<CombineInstance>& list) {
    MeshData merged{.Submeshes = {{}}};
    for (const CombineInstance& instance : list) Append(merged, instance);
    return std::make_shared<Mesh>(std::move(merged));
}

}  // namespace

void CombineAllChildren(Node* rootObject, std::set<MaterialPtr>& materials) {
    if (!rootObject) return;
    Instances instances;
    CollectInstances(*rootObject, instances, glm::inverse(rootObject->LocalToWorld()));
    CleanupChildren(*rootObject, true);
    for (const auto& [material, list] : instances) {
        materials.insert(material);
        if (!list.empty()) rootObject->AddChild("Combined " + material->Name).Add<MeshRenderer>(Merge(list), material);
    }
}

void CollectInstances(const Node& root, Instances& instances, const Mat4& rootWorldToLocal) {
    if (const auto* renderer = root.Get<MeshRenderer>(); renderer && renderer->Mesh) {
        for (size_t submesh = 0; submesh < renderer->Materials.size(); ++submesh) {
            if (!renderer->Materials[submesh]) continue;
            auto& list = ListOf(renderer->Materials[submesh], instances);
            // The break comes after ListOf, so an exempt node's first material is still reported
            // to the caller, with nothing added to its list.
            if (IsExempt(renderer)) break;
            if (submesh >= renderer->Mesh->Data().Submeshes.size()) continue;
            list.push_back({renderer->Mesh, submesh, rootWorldToLocal * root.LocalToWorld()});
        }
    }
    for (const Node* child : root.Children()) CollectInstances(*child, instances, rootWorldToLocal);
}

void CleanupChildren(Node& root, bool isRoot) {
    // Works on a copy, because destroying children changes the node's own list. They go first, so
    // that a parent emptied by this can go as well.
    const std::vector<Node*> children = root.Children();
    std::for_each(children.rbegin(), children.rend(), [](Node* child) { CleanupChildren(*child, false); });

    auto* renderer = root.Get<MeshRenderer>();
    if (isRoot || IsExempt(renderer)) return;
    if (root.Children().empty() && !root.Get<BoxCollider>()) {
        root.Destroy();
    } else if (renderer) {
        renderer->Destroy();
    }
}

}  // namespace MeshCombiner
