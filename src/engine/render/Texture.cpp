#include "engine/render/Texture.h"

#include "engine/core/Resources.h"
#include "engine/render/gl/GlDevice.h"

Texture::Texture(Bitmap pixels, std::string name, FilterMode filter)
    : Name(std::move(name)), Filter(filter), _pixels(std::move(pixels)) {}

TexturePtr Texture::Load(std::string_view name) {
    TexturePtr texture = Resources::Load<Texture>(name);
    if (texture && texture->Name.empty()) {
        texture->Name = name;
        texture->Filter = FilterMode::Point;
        texture->Wrap = WrapMode::Repeat;
        texture->KeepsPixels = false;
    }
    return texture;
}

TexturePtr Texture::Decode(ByteView bytes) { return std::make_shared<Texture>(Bitmap::Decode(bytes)); }

const Bitmap& Texture::Pixels() const {
    Restore();
    return _pixels;
}

Bitmap& Texture::EditPixels() {
    Restore();
    // A picture that is edited once is likely to be edited again.
    KeepsPixels = true;
    _edited = true;
    return _pixels;
}

void Texture::Restore() const {
    if (!_released) return;
    if (_gpu.Exists()) {
        _pixels = _device->ReadBack(*this);
    } else if (const auto path = Resources::Locate(Name, kExtensions)) {
        // The device is gone, and with it every edit that it held.
        _pixels = Bitmap::Decode(ReadFile(*path).value_or(Bytes()));
    } else {
        _pixels = Bitmap(_releasedSize.x, _releasedSize.y);
    }
    _released = false;
}
