/*
 * Packs a list of images into one sheet whose sides are powers of two. The width is settled first,
 * from the total padded area and the widest image. The images then go tallest first into rows from
 * left to right, and the height follows from how far down they reach. Corners are stored under
 * each image's original index, so callers can match them with their list.
 */
#include "bake/image/Sheet.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

#include <glm/common.hpp>

namespace bake {
namespace {

constexpr int kPadding = 1;

glm::ivec2 PaddedSize(const Image& image) { return image.Size() + 2 * kPadding; }

int PowerOfTwo(int atLeast) { return static_cast<int>(std::bit_ceil(static_cast<unsigned>(atLeast))); }

int ChooseWidth(const std::vector<Image>& images) {
    int area = 0;
    int widest = 0;
    for (const Image& image : images) {
        const glm::ivec2 size = PaddedSize(image);
        area += size.x * size.y;
        widest = std::max(widest, size.x);
    }
    // Images of 16x16 and 8x8 take 18x18 and 10x10 with padding, 424 pixels in all; the root is
    // 20, which rounds up to a width of 32.
    return PowerOfTwo(std::max(widest, static_cast<int>(std::sqrt(area))));
}

void CopyPadded(const Image& image, glm::ivec2 corner, Image& target) {
    for (int y = -kPadding; y < image.Size().y + kPadding; ++y) {
        for (int x = -kPadding; x < image.Size().x + kPadding; ++x) {
            const glm::ivec2 at(x, y);
            target[corner + at] = image.At(glm::clamp(at, glm::ivec2(0), image.Size() - 1));
        }
    }
}

}  // namespace

Sheet PackSheet(const std::vector<Image>& images) {
    std::vector<size_t> tallestFirst(images.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t index) { return images[index].Size().y; });

    Sheet sheet;
    sheet.Corners.resize(images.size());
    const int width = ChooseWidth(images);
    glm::ivec2 cursor(0);
    int bottom = 0;
    for (const size_t index : tallestFirst) {
        const glm::ivec2 size = PaddedSize(images[index]);
        // The width is at least that of the widest image, so one that moves to a new row fits
        // there.
        if (cursor.x + size.x > width) cursor = {0, bottom};
        sheet.Corners[index] = cursor + kPadding;
        cursor.x += size.x;
        bottom = std::max(bottom, cursor.y + size.y);
    }

    sheet.Pixels = Image({width, PowerOfTwo(bottom)});
    for (size_t index = 0; index < images.size(); ++index)
        CopyPadded(images[index], sheet.Corners[index], sheet.Pixels);
    return sheet;
}

}  // namespace bake
