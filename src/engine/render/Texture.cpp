#include "engine/render/Texture.h"

#include "engine/core/Resources.h"

Texture::Texture(Bitmap pixels, std::string name, FilterMode filter)
    : Name(std::move(name)), Filter(filter), _pixels(std::move(pixels)) {}

TexturePtr Texture::Load(std::string_view name) {
    TexturePtr texture = Resources::Load<Texture>(name);
    if (texture && texture->Name.empty()) {
        texture->Name = name;
        texture->Filter = FilterMode::Point;
        texture->Wrap = WrapMode::Repeat;
    }
    return texture;
}

TexturePtr Texture::Decode(ByteView bytes) { return std::make_shared<Texture>(Bitmap::Decode(bytes)); }

Bitmap& Texture::EditPixels() {
    _edited = true;
    return _pixels;
}
