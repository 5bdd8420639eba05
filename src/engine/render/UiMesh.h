#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Rect.h"

struct UiVertex {
    Vec2 Position{};
    /// In pixels from the texture's top left.
    Vec2 Texel{};
    Color32 Color{255, 255, 255, 255};
};

/// The flat triangles of one UI graphic.
struct UiMesh {
    /// Adds the corners bottom left, top left, top right, bottom right, and the triangles 0 1 2 and 2 3 0.
    void AddQuad(const Rect& place, const Rect& texels, Color32 colour);
    void Clear();

    std::vector<UiVertex> Vertices;
    std::vector<std::uint32_t> Indices;
};

Color32 ToColor32(const Color& colour);
Color ToColor(Color32 colour);
