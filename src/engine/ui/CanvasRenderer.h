#pragma once

#include "engine/ui/Graphic.h"

/// Shows a mesh that other code has built, around the node's pivot.
class CanvasRenderer final : public Graphic {
public:
    UiMesh Mesh;
    TexturePtr Texture;

    ::Texture* MainTexture() const override { return Texture.get(); }

private:
    void PopulateMesh(UiMesh& mesh, const Rect& /*area*/) const override {
        mesh = Mesh;
        for (UiVertex& vertex : mesh.Vertices) vertex.Color = ToColor32(ToColor(vertex.Color) * Color);
    }
};
