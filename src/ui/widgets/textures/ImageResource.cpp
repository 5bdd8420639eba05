#include "ui/widgets/textures/ImageResource.h"

#include "engine/core/Resources.h"
#include "engine/text/Format.h"
#include "framework/Debug.h"

TexturePtr DecodeImageResource(std::string_view name) {
    auto path = Resources::Locate(name, Texture::kExtensions);
    if (!path) path = Resources::Locate(Format("Textures/{0}", name), Texture::kExtensions);
    if (!path) return nullptr;
    try {
        TexturePtr texture = Texture::Decode(ReadFile(*path).value_or(""));
        texture->Name = name;
        // A packaged picture is drawn, not read: once on the device, it needs no copy here.
        texture->KeepsPixels = false;
        return texture;
    } catch (const std::runtime_error& error) {
        Debug::LogError(Format("Cannot load {0}: {1}", *path, error.what()));
        return nullptr;
    }
}
