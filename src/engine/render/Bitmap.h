#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Bytes.h"

/// A colour with eight bits a channel, as images and vertices store it.
struct Color32 {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    bool operator==(const Color32&) const = default;
};

/// A picture in main memory, in rows from the top.
class Bitmap {
public:
    static constexpr int kMaxSide = 4096;

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {});

    /// Reads a PNG or a JPEG. Throws when the bytes are damaged or a side exceeds kMaxSide.
    static Bitmap Decode(ByteView bytes);
    /// The width and height of a PNG or a JPEG, read from its header alone. Throws as `Decode` does on a bad header.
    static glm::ivec2 DecodeSize(ByteView bytes);
    Bytes EncodePng() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
    Color32& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    Color32 At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    std::span<Color32> Pixels() { return _pixels; }
    std::span<const Color32> Pixels() const { return _pixels; }

    void FlipVertically();
    /// Gives each transparent pixel the colour of a visible neighbour, so that filtering leaves no dark fringe.
    void BleedEdges();

    bool operator==(const Bitmap&) const = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
};
