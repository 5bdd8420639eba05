/*
 * Builds UI graphics as indexed quads and converts colours between floats and bytes.
 */
#include "engine/render/UiMesh.h"

#include <cmath>

// Places count upwards and texels downwards, so the lowest y of one goes with the highest y of the
// other.
void UiMesh::AddQuad(const Rect& place, const Rect& texels, Color32 colour) {
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    Vertices.push_back({place.Min, {texels.Min.x, texels.Max.y}, colour});
    Vertices.push_back({{place.Min.x, place.Max.y}, texels.Min, colour});
    Vertices.push_back({place.Max, {texels.Max.x, texels.Min.y}, colour});
    Vertices.push_back({{place.Max.x, place.Min.y}, texels.Max, colour});
    // Indices count from the vertices already there: a second quad gets 4 5 6 6 7 4.
    for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) Indices.push_back(first + corner);
}

void UiMesh::Clear() {
    Vertices.clear();
    Indices.clear();
}

Color32 ToColor32(const Color& colour) {
    // Clamping keeps values outside 0 to 1 from wrapping in the byte; 0.5 gives 127.5, which
    // rounds to 128.
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lrint(Clamp01(value) * 255)); };
    return {channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a)};
}

Color ToColor(Color32 colour) { return Color(colour.R, colour.G, colour.B, colour.A) / 255.f; }
