/*
 * Shifts the render queue of the first material on the node and, if Recursive is set, on its
 * direct children, skipping those without one.
 */
#include "ui/widgets/effects/RenderingHint.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

void RenderingHint::OnStart() {
    Apply(Owner());
    if (!Recursive) return;
    for (const Node* child : Owner().Children()) Apply(*child);
}

void RenderingHint::Apply(const Node& node) const {
    auto* renderer = node.Get<MeshRenderer>();
    if (!renderer || renderer->Materials.empty() || !renderer->Materials.front()) return;
    // A copy, since other models share the material.
    MaterialPtr& material = renderer->Materials.front();
    material = std::make_shared<Material>(*material);
    // Counts from the default queue, so an offset already in the copied material does not add up.
    material->RenderQueue = material->DefaultQueue() + renderingOrder;
}
