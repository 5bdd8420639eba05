/*
 * Gives the pixel buffer a read that is valid at any position, a way to lay one image over
 * another, and PNG encoding in memory.
 */
#include "bake/image/Image.h"

#include <stdexcept>

#include <png.h>

namespace bake {

Color Image::At(glm::ivec2 at) const {
    const bool inside = at.x >= 0 && at.y >= 0 && at.x < _size.x && at.y < _size.y;
    return inside ? _pixels[at.y * _size.x + at.x] : Color{};
}

void Image::Overlay(const Image& other, glm::ivec2 corner) {
    ForEachPixel([&](glm::ivec2 at, Color& pixel) {
        // Where the other image does not reach, At returns clear and the pixel stays, so the
        // corner may also lie outside.
        if (const Color color = other.At(at - corner); !color.IsClear()) pixel = color;
    });
}

std::string Image::EncodePng() const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = _size.x;
    png.height = _size.y;
    png.format = PNG_FORMAT_RGBA;

    // This is an upper bound for the buffer. The write sets the length to what it really used, and
    // the rest is cut off below.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, _pixels.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + png.message);
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace bake
