/*
 * Copies a model's tree of parts into scene nodes, parents before children. The nodes are new for
 * each copy, while meshes and materials are shared pointers, so changing a material changes it in
 * every copy.
 */
#include "engine/render/Model.h"

#include <fmt/core.h>

#include "engine/core/Logger.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace {

void AddPart(Node& parent, const Model::Part& part) {
    Node& node = parent.AddChild(part.Name);
    node.SetLocalPose(part.Position, part.Rotation);
    node.SetLocalScale(part.Scale);
    // A part without a mesh still becomes a node, as its children take their pose from it.
    if (part.Mesh) {
        auto& renderer = node.Add<MeshRenderer>();
        renderer.Mesh = part.Mesh;
        renderer.Materials = part.Materials;
    }
    for (const Model::Part& child : part.Children) AddPart(node, child);
}

}  // namespace

std::shared_ptr<Model> Model::Load(std::string_view name) { return Resources::Load<Model>(name); }

void Model::AddTo(Node& parent) const {
    for (const Part& part : Parts) AddPart(parent, part);
}

Node& Model::AddTo(Node& parent, std::string_view name) {
    if (const auto model = Load(name)) {
        model->AddTo(parent);
    } else {
        Logger::Error(fmt::format("The model {} is missing", name));
    }
    return parent;
}
