/*
 * Carries a source through the stages of a model: sculpting, meshing, packing the texture and
 * building nodes. The order matters, as packing rewrites the patches' Uvs that the nodes then
 * copy. Each MeshedPart points into the sculpture, which must therefore stay alive and unchanged
 * until the nodes are made.
 */
#include "bake/model/ModelBaker.h"

#include <algorithm>
#include <limits>

#include "bake/image/Sheet.h"
#include "bake/model/Mesher.h"
#include "bake/model/Sculptor.h"

namespace bake {
namespace {

struct MeshedPart {
    const Part* Source;
    std::vector<Patch> Patches;
};

std::vector<MeshedPart> MeshParts(const Sculpture& sculpture) {
    std::vector<MeshedPart> parts;
    for (const Part& part : sculpture.Parts) parts.push_back({&part, MeshPart(part, sculpture)});
    // The first part only catches what the source put in no part of its own.
    if (parts.front().Patches.empty()) parts.erase(parts.begin());
    return parts;
}

/// Packs every patch's texels into one texture and points the patches at their places in it.
Image PackTexture(std::vector<MeshedPart>& parts) {
    std::vector<Patch*> painted;
    std::vector<Image> images;
    for (MeshedPart& part : parts) {
        for (Patch& patch : part.Patches) {
            if (!patch.Texels) continue;
            painted.push_back(&patch);
            images.push_back(*patch.Texels);
        }
    }
    // Plates have no texels, so a model made of nothing else fails here too.
    if (images.empty()) throw std::runtime_error("the model has nothing to show");

    Sheet sheet = PackSheet(images);
    for (size_t index = 0; index < painted.size(); ++index) {
        for (Patch::Corner& corner : painted[index]->Corners) {
            // For a patch of 4 by 2 texels at corner (1, 1) of a 16 by 16 sheet, Uv (1, 1) becomes
            // (5, 3) / 16.
            const glm::vec2 texel = glm::vec2(sheet.Corners[index]) + corner.Uv * glm::vec2(images[index].Size());
            corner.Uv = texel / glm::vec2(sheet.Pixels.Size());
        }
    }
    return std::move(sheet.Pixels);
}

void AppendPatch(ModelNode& node, const Patch& patch, glm::vec3 pivot) {
    const size_t first = node.Positions.size();
    // Indices have 16 bits, so a node holds at most 65535 corners. Patches share none of them,
    // since each corner carries its own patch's normal and Uv.
    if (first + patch.Corners.size() > std::numeric_limits<uint16_t>::max()) {
        throw std::runtime_error("the part '" + node.Name + "' has too many faces");
    }
    for (const Patch::Corner& corner : patch.Corners) {
        node.Positions.push_back((corner.Position - pivot) * kVoxelSize);
        node.Normals.push_back(patch.Normal());
        node.Uvs.push_back(corner.Uv);
    }
    // The triangles fan out from the first corner: four corners from 8 on give 8, 9, 10 and 8, 10,
    // 11.
    for (size_t last = first + 2; last < node.Positions.size(); ++last) {
        for (const size_t index : {first, last - 1, last}) node.Indices.push_back(static_cast<uint16_t>(index));
    }
}

ModelNode MakeNode(const MeshedPart& meshed, const std::vector<MeshedPart>& parts) {
    const Part& part = *meshed.Source;
    ModelNode node{part.Name, std::nullopt, part.Pivot * kVoxelSize};
    // The parent is not in the list when it is null or was dropped as an empty first part. The
    // node then becomes a root and keeps its whole pivot as the offset.
    if (const auto parent = std::ranges::find(parts, part.Parent, &MeshedPart::Source); parent != parts.end()) {
        node.Parent = parent - parts.begin();
        node.Offset -= part.Parent->Pivot * kVoxelSize;
    }
    for (const Patch& patch : meshed.Patches) AppendPatch(node, patch, part.Pivot);
    return node;
}

}  // namespace

Model BakeModel(const Statements& source) {
    Sculpture sculpture;
    Sculptor(sculpture).Run(source);
    std::vector<MeshedPart> parts = MeshParts(sculpture);

    Model model;
    model.Texture = PackTexture(parts);
    for (const MeshedPart& part : parts) model.Nodes.push_back(MakeNode(part, parts));
    return model;
}

}  // namespace bake
