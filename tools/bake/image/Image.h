#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "bake/image/Color.h"

namespace bake {

/// A rectangle of pixels, counted from the top left.
class Image {
public:
    Image() = default;
    explicit Image(glm::ivec2 size) : _size(size), _pixels(static_cast<size_t>(size.x) * size.y) {}

    glm::ivec2 Size() const { return _size; }
    Color& operator[](glm::ivec2 at) { return _pixels[at.y * _size.x + at.x]; }
    /// Clear outside the image.
    Color At(glm::ivec2 at) const;

    template <typename Visit>
    void ForEachPixel(Visit visit) {
        for (int y = 0; y < _size.y; ++y) {
            for (int x = 0; x < _size.x; ++x) visit(glm::ivec2(x, y), (*this)[{x, y}]);
        }
    }

    /// Lays the other image's pixels, except the clear ones, over this one's.
    void Overlay(const Image& other, glm::ivec2 corner);

    std::string EncodePng() const;

private:
    glm::ivec2 _size{};
    std::vector<Color> _pixels;
};

}  // namespace bake
