/*
 * Manages where a picture's pixels live: in memory, on the graphics device or still encoded. While
 * _released is set, memory holds no pixels and the size comes from _releasedSize. Pixels and
 * EditPixels call Restore first, which brings them back from the best source left.
 */
#include "engine/render/Texture.h"

#include <fmt/core.h>

#include "engine/core/Logger.h"
#include "engine/core/Resources.h"
#include "engine/render/gl/GlDevice.h"

Texture::Texture(Bitmap pixels, std::string name, FilterMode filter)
    : Name(std::move(name)), Filter(filter), _pixels(std::move(pixels)) {}

TexturePtr Texture::Load(std::string_view name) {
    TexturePtr texture = Resources::Load<Texture>(name);
    // An empty name marks a texture not yet set up here, so loading a shared one again leaves its
    // settings alone.
    if (texture && texture->Name.empty()) {
        texture->Name = name;
        texture->Filter = FilterMode::Point;
        texture->Wrap = WrapMode::Repeat;
        texture->KeepsPixels = false;
    }
    return texture;
}

TexturePtr Texture::Decode(ByteView bytes) { return std::make_shared<Texture>(Bitmap::Decode(bytes)); }

TexturePtr Texture::DecodeLater(Bytes encoded, std::string name) {
    const glm::ivec2 size = Bitmap::DecodeSize(encoded);
    auto texture = std::make_shared<Texture>(Bitmap(), std::move(name));
    texture->_encoded = std::move(encoded);
    texture->_releasedSize = size;
    // Released without a device copy, it goes through Restore at its first use, which decodes the
    // file.
    texture->_released = true;
    return texture;
}

const Bitmap& Texture::Pixels() const {
    Restore();
    return _pixels;
}

Bitmap& Texture::EditPixels() {
    Restore();
    // A picture that is edited once is likely to be edited again.
    KeepsPixels = true;
    // This makes the device upload again at the next Prepare. Writes through a reference kept
    // beyond that need another call to EditPixels to show.
    _edited = true;
    return _pixels;
}

void Texture::Unload() {
    if (_encoded.empty() || KeepsPixels || !_released) return;
    _gpu = GpuName();
}

void Texture::Restore() const {
    if (!_released) return;
    // The device's copy comes first, since it can hold edits that the file lacks.
    if (_gpu.Exists()) {
        _pixels = _device->ReadBack(*this);
    } else if (!_encoded.empty()) {
        try {
            _pixels = Bitmap::Decode(_encoded);
        } catch (const std::runtime_error& error) {
            Logger::Error(fmt::format("The picture {} is damaged: {}", Name, error.what()));
            // A blank of the announced size keeps Width and Height unchanged.
            _pixels = Bitmap(_releasedSize.x, _releasedSize.y);
        }
    } else if (const auto path = Resources::Locate(Name, kExtensions)) {
        // The device is gone, and with it every edit that it held.
        _pixels = Bitmap::Decode(ReadFile(*path).value_or(Bytes()));
    } else {
        _pixels = Bitmap(_releasedSize.x, _releasedSize.y);
    }
    _released = false;
}
