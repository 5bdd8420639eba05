#pragma once

#include <memory>

#include "engine/render/Texture.h"

enum class TextureFormat { ARGB32 };
enum class TextureDimension { Tex2D };

/// A texture that is decoded from the bytes of an image on request. Its properties throw before that.
class RawTexture2D {
public:
    /// A PNG or a JPEG.
    std::shared_ptr<const Bytes> RawImageData;
    TextureFormat Format = TextureFormat::ARGB32;
    /// The size expected; the picture's own wins.
    int ImageDataWidth = 512;
    int ImageDataHeight = 512;

    /// Does nothing without data, or when data and size are those of the last time. Throws when the data is damaged.
    void DecodeData();
    const TexturePtr& Decoded() const { return _tex; }

    // The engine's textures are all flat, with a single level.
    int AnisoLevel() const { return 1; }
    float MipMapBias() const { return 0; }
    TextureDimension Dimension() const { return TextureDimension::Tex2D; }
    void SetDimension(TextureDimension /*dimension*/) {}

    FilterMode Filter() const { return Require().Filter; }
    WrapMode Wrap() const { return Require().Wrap; }
    int Width() const { return Require().Width(); }
    int Height() const { return Require().Height(); }
    /// Resizing clears the picture.
    void SetWidth(int width) { Require().EditPixels() = Bitmap(width, Height()); }
    void SetHeight(int height) { Require().EditPixels() = Bitmap(Width(), height); }
    unsigned GetNativeTexturePtr() const { return Require().NativeName(); }

private:
    Texture& Require() const;

    std::shared_ptr<const Bytes> _prevImageData;
    TexturePtr _tex;
    int _prevWidth = -1;
    int _prevHeight = -1;
};
