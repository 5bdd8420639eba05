/*
 * Builds the cube by turning one quad to six sides, and keeps the mesh in a service so that later
 * calls get the same pointer.
 */
#pragma once

#include "engine/core/Services.h"
#include "engine/render/Mesh.h"

/// A cube of edge 1 around the origin. All that ask within one launch share it.
inline MeshPtr Cube() {
    struct Shared {
        Shared() {
            MeshData cube{.Submeshes = {{}}};
            const MeshData& face = Mesh::Quad()->Data();
            for (const Quat& turn : {Yaw(0), Yaw(90), Yaw(180), Yaw(270), Euler({90, 0, 0}), Euler({-90, 0, 0})}) {
                const auto first = static_cast<std::uint32_t>(cube.Positions.size());
                for (size_t i = 0; i < face.Positions.size(); ++i) {
                    // A corner at (0.5, 0.5, 0) becomes (1, 1, -1) before the turn. Rounding then
                    // removes the turn's float error, and halving gives exactly 0.5 or -0.5.
                    cube.Positions.push_back(glm::round(turn * (2.f * face.Positions[i] - kAxisZ)) / 2.f);
                    cube.Normals.push_back(glm::round(turn * face.Normals[i]));
                    cube.Uvs.push_back(face.Uvs[i]);
                }
                // Indices count from the face's own first vertex.
                for (const std::uint32_t corner : face.Submeshes[0]) cube.Submeshes[0].push_back(first + corner);
            }
            Value = std::make_shared<Mesh>(std::move(cube));
        }
        MeshPtr Value;
    };
    return Services::Get<Shared>().Value;
}
