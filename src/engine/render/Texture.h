#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/GpuName.h"

class GlDevice;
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
    /// As `Decode`, but the pixels are decoded only once the picture is drawn or read, so that one that never shows
    /// costs no more than its file. Throws when the header is damaged; damage further in is logged when it is found,
    /// and shows as a blank picture.
    static TexturePtr DecodeLater(Bytes encoded, std::string name = {});

    int Width() const { return _released ? _releasedSize.x : _pixels.Width(); }
    int Height() const { return _released ? _releasedSize.y : _pixels.Height(); }
    Vec2 Size() const { return {Width(), Height()}; }
    /// Read back from the device when the copy here has been let go.
    const Bitmap& Pixels() const;
    Bitmap& EditPixels();
    /// Takes a picture made by `DecodeLater` off the device, to be decoded again when it is next drawn. A picture
    /// that keeps its pixels, or has only those on the device, stays as it is.
    void Unload();
    /// The device's name for the texture; zero until it has been drawn.
    unsigned NativeName() const { return _gpu.Get(); }

    std::string Name;
    FilterMode Filter;
    WrapMode Wrap = WrapMode::Clamp;
    /// Without it the pixels live on the device alone once they are there. Packaged pictures are seldom read again.
    bool KeepsPixels = true;

private:
    friend class GlDevice;

    /// Brings back the pixels that were let go.
    void Restore() const;

    mutable Bitmap _pixels;
    /// The file that the pixels come from, for a picture that decodes them when they are wanted.
    Bytes _encoded;
    GpuName _gpu;
    const GlDevice* _device = nullptr;
    mutable bool _released = false;
    glm::ivec2 _releasedSize{};
    bool _edited = false;
};
