#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

/// Wraps every mesh at or below its node in a slightly larger, inside-out shell, whose far side shows as an outline.
class OutlineMesh final : public Component {
public:
    /// All the vertices that share one position.
    struct VertIndex {
        std::uint32_t newIdx;
        Vec3 pos;
        /// The distinct ones.
        std::vector<Vec3> normals;

        Vec3 ComputeNormal() const;
    };

    /// In world units.
    float Thickness = 0.1f;
    MaterialPtr Material;

    /// `jsExport` is for a renderer that does not turn the triangles of a mirrored node around by itself.
    void Init(bool jsExport);
    void CreateOutline(Node* go, bool jsExport);
    MeshPtr GenerateOutlineMesh(const Mesh& ms, Vec3 scale, bool jsExport) const;

private:
    void OnStart() override;

    bool _initialized = false;
};
