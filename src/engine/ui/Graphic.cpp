/*
 * Builds a mesh from the subclass's vertices, then passes it through the node's live modifiers in
 * component order, so that a later modifier works on what an earlier one made.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

bool Graphic::HasModifiers() const {
    return std::ranges::any_of(Owner().Components(), [](const auto& component) {
        return component->IsLive() && dynamic_cast<const VertexModifier*>(component.get());
    });
}

void Graphic::BuildMesh(UiMesh& mesh, const Rect& area) const {
    mesh.Clear();
    PopulateMesh(mesh, area);
    for (const auto& component : Owner().Components()) {
        if (component.get() == this || !component->IsLive()) continue;
        if (auto* modifier = dynamic_cast<VertexModifier*>(component.get())) modifier->ModifyMesh(mesh);
    }
}
