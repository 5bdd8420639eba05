#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/GpuName.h"

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

/// A picture that can be drawn. It reaches the graphics device when it is first drawn, and again after an edit.
class Texture {
public:
    explicit Texture(Bitmap pixels, std::string name = {}, FilterMode filter = FilterMode::Bilinear);

    static constexpr std::string_view kExtensions[] = {".png", ".jpg"};

    /// The packaged picture of that name, unsmoothed, repeating and shared; null when it is missing or damaged.
    static TexturePtr Load(std::string_view name);
    /// A smoothed texture from a PNG or a JPEG. Throws when the bytes are damaged.
    static TexturePtr Decode(ByteView bytes);

    int Width() const { return _pixels.Width(); }
    int Height() const { return _pixels.Height(); }
    Vec2 Size() const { return {Width(), Height()}; }
    const Bitmap& Pixels() const { return _pixels; }
    Bitmap& EditPixels();
    /// The device's name for the texture; zero until it has been drawn.
    unsigned NativeName() const { return _gpu.Get(); }

    std::string Name;
    FilterMode Filter;
    WrapMode Wrap = WrapMode::Clamp;

private:
    friend class GlDevice;

    Bitmap _pixels;
    GpuName _gpu;
    bool _edited = false;
};
