#include "engine/ui/Graphic.h"

void Graphic::BuildMesh(UiMesh& mesh, const Rect& area) const {
    mesh.Clear();
    PopulateMesh(mesh, area);
    for (const auto& component : Owner().Components()) {
        if (component.get() == this || !component->IsLive()) continue;
        if (auto* modifier = dynamic_cast<VertexModifier*>(component.get())) modifier->ModifyMesh(mesh);
    }
}
