/*
 * Submits each submesh that has a material; null materials and unmatched extras on either side are
 * skipped.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/gl/MeshPass.h"

void MeshRenderer::Submit(MeshPass& pass, const Mat4& toWorld) const {
    if (!Mesh) return;
    const size_t count = std::min(Materials.size(), Mesh->Data().Submeshes.size());
    for (size_t i = 0; i < count; ++i) {
        if (Materials[i]) pass.Add(*Mesh, i, *Materials[i], toWorld);
    }
}
