#pragma once

#include <set>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

/// Merges the meshes of a tree of nodes into one for each material. A node whose first material has a name that ends
/// with "NoBatch" stays as it is.
namespace MeshCombiner {

struct CombineInstance {
    MeshPtr Mesh;
    size_t Submesh;
    Mat4 ToRoot;
};

/// In the order in which the materials were met, so that the result is the same in every run.
using Instances = std::vector<std::pair<MaterialPtr, std::vector<CombineInstance>>>;

/// Adds every material that it meets to `materials`.
void CombineAllChildren(Node* rootObject, std::set<MaterialPtr>& materials);
void CollectInstances(const Node& root, Instances& instances, const Mat4& rootWorldToLocal);
/// Removes the meshes below `root`, and with them the nodes that hold no collider and no other node.
void CleanupChildren(Node& root, bool isRoot);

}  // namespace MeshCombiner
