#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

/// Shows a mesh at its node's pose.
class MeshRenderer final : public Drawable {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material) : Mesh(std::move(mesh)), Materials{std::move(material)} {}

    MeshPtr Mesh;
    /// One for each submesh. They are shared: copy one before changing it for this renderer alone.
    std::vector<MaterialPtr> Materials;

    void Submit(MeshPass& pass, const Mat4& toWorld) const override;
};
