/*
 * Reworks a finished drawing pixel by pixel. Effects that look at neighbours read them from a copy
 * taken first, so a pixel changed in this pass cannot influence the next. Clear means all four
 * channels are zero, and everything outside the image counts as clear.
 */
#include "bake/image/Effects.h"

#include <glm/glm.hpp>

namespace bake::effects {
namespace {

void SpreadBehind(Image& image, Color color, const std::vector<glm::ivec2>& offsets) {
    const Image before = image;
    image.ForEachPixel([&](glm::ivec2 at, Color& pixel) {
        for (const glm::ivec2 offset : offsets) {
            // Asks whether the drawing, moved by the offset, would cover this clear pixel. Read
            // from the image itself, the new colour would spread on across it.
            if (pixel.IsClear() && !before.At(at - offset).IsClear()) pixel = color;
        }
    });
}

}  // namespace

void Outline(Image& image, Color color, bool corners) {
    std::vector<glm::ivec2> offsets = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    if (corners) offsets.insert(offsets.end(), {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}});
    SpreadBehind(image, color, offsets);
}

void Drop(Image& image, Color color, glm::ivec2 offset) {
    const int steps = glm::max(glm::abs(offset.x), glm::abs(offset.y));
    std::vector<glm::ivec2> offsets;
    // Steps along the longer axis so that the trail has no gaps: (4, 2) gives (1, 0), (2, 1), (3,
    // 1), (4, 2). A zero offset gives no steps and no division.
    for (int step = 1; step <= steps; ++step) offsets.push_back(offset * step / steps);
    SpreadBehind(image, color, offsets);
}

void Rim(Image& image, Color from, Color to, glm::ivec2 offset) {
    const Image before = image;
    image.ForEachPixel([&](glm::ivec2 at, Color& pixel) {
        if (pixel == from && before.At(at + offset).IsClear()) pixel = to;
    });
}

void Fade(Image& image, float solidRadius, float clearRadius) {
    // Pixels are measured by their index, so the middle of 5 columns is 2.
    const glm::vec2 middle = glm::vec2(image.Size() - 1) / 2.0f;
    image.ForEachPixel([&](glm::ivec2 at, Color& pixel) {
        const float faded = glm::smoothstep(solidRadius, clearRadius, glm::distance(glm::vec2(at), middle));
        pixel.A = static_cast<uint8_t>(pixel.A * (1 - faded));
    });
}

void Roll(Image& image, glm::ivec2 offset) {
    const Image before = image;
    const glm::ivec2 size = image.Size();
    // The remainder of a negative number is negative, hence the second round: position 1 with
    // offset 3 and size 8 gives -2, then 6.
    image.ForEachPixel([&](glm::ivec2 at, Color& pixel) { pixel = before.At(((at - offset) % size + size) % size); });
}

}  // namespace bake::effects
