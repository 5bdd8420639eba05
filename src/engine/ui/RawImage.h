#pragma once

#include "engine/ui/Graphic.h"

/// A whole texture, stretched over the rectangle; plain colour without one.
class RawImage : public Graphic {
public:
    TexturePtr Texture;

    ::Texture* MainTexture() const override { return Texture.get(); }

protected:
    void PopulateMesh(UiMesh& mesh, const Rect& area) const override {
        mesh.AddQuad(area, {{}, Texture ? Texture->Size() : Vec2(0)}, ToColor32(Color));
    }
};
